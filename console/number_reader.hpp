// How >> reads an int or a float. It differs from the standard library in three ways:
// white space may follow an integer's sign, a real number too large for float is read as
// infinity, and a real number is rounded to double first and then to float.
//
// A failed read sets eofbit only if the input ends behind an integer's sign, where the digits
// are still awaited. Every other failure means that what was typed is unreadable.
#pragma once

#include <charconv>
#include <cstdlib>
#include <ios>
#include <locale>
#include <string>
#include <string_view>
#include <system_error>

namespace console {

class NumberReader : public std::num_get<char> {
    // Collects a number's characters and leaves the first one that does not belong unread.
    struct Scanner {
        iter_type next;
        iter_type end;
        std::string text{};

        bool take_one_of(std::string_view characters) {
            if (next == end || characters.find(*next) == std::string_view::npos) {
                return false;
            }
            text += *next++;
            return true;
        }

        bool take_digits() {
            bool found = false;
            while (take_one_of("0123456789")) {
                found = true;
            }
            return found;
        }

        void skip_white_space() {
            while (next != end && std::isspace(*next, std::locale::classic())) {
                ++next;
            }
        }
    };

    // A stream reads an int through the overload for long, and refuses what does not fit.
    iter_type do_get(iter_type next, iter_type end, std::ios_base&, std::ios_base::iostate& state,
                     long& value) const override {
        value = 0; // The stream tests it against the range of int even after a failure.

        Scanner scanner{next, end};
        scanner.take_one_of("+-");
        scanner.skip_white_space();
        if (scanner.next == end) {
            state |= std::ios_base::failbit | std::ios_base::eofbit;
            return end;
        }
        scanner.take_digits();

        std::string_view text = scanner.text;
        if (text.starts_with('+')) {
            text.remove_prefix(1); // from_chars knows only the minus sign.
        }
        if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc{}) {
            state |= std::ios_base::failbit;
        }
        return scanner.next;
    }

    iter_type do_get(iter_type next, iter_type end, std::ios_base&, std::ios_base::iostate& state,
                     float& value) const override {
        Scanner scanner{next, end};
        scanner.take_one_of("+-");
        const bool has_whole_part = scanner.take_digits();
        const bool has_fraction = scanner.take_one_of(".") && scanner.take_digits();
        bool readable = has_whole_part || has_fraction;
        if (readable && scanner.take_one_of("eE")) {
            scanner.take_one_of("+-");
            readable = scanner.take_digits();
        }

        if (readable) {
            // Unlike from_chars, strtod delivers infinity or zero for what is out of range.
            value = static_cast<float>(std::strtod(scanner.text.c_str(), nullptr));
        } else {
            state |= std::ios_base::failbit;
        }
        return scanner.next;
    }
};

} // namespace console
