// How << writes a number. It differs from the standard library in two ways: values that are
// not finite are spelt "Infinity" and "NaN", and under showbase a hexadecimal zero is "0x0".
#pragma once

#include <algorithm>
#include <cmath>
#include <ios>
#include <iterator>
#include <locale>
#include <string>
#include <string_view>

namespace console {

class NumberWriter : public std::num_put<char> {
    // A stream writes an int through the overload for long.
    iter_type do_put(iter_type out, std::ios_base& format, char fill, long value) const override {
        const bool is_hex = (format.flags() & std::ios_base::basefield) == std::ios_base::hex;
        if (value == 0 && is_hex && (format.flags() & std::ios_base::showbase)) {
            return put_right_aligned(out, format, fill, "0x0");
        }
        return num_put::do_put(out, format, fill, value);
    }

    // A stream writes a float through the overload for double.
    iter_type do_put(iter_type out, std::ios_base& format, char fill, double value) const override {
        if (std::isfinite(value)) {
            return num_put::do_put(out, format, fill, value);
        }
        std::string text;
        if (std::signbit(value)) {
            text += '-';
        } else if (format.flags() & std::ios_base::showpos) {
            text += '+';
        }
        text += std::isnan(value) ? "NaN" : "Infinity";
        return put_right_aligned(out, format, fill, text);
    }

    static iter_type put_right_aligned(iter_type out, std::ios_base& format, char fill,
                                       std::string_view text) {
        const std::streamsize width = format.width(0); // A width holds for one number only.
        out = std::fill_n(out, width - std::ssize(text), fill);
        return std::copy(text.begin(), text.end(), out);
    }
};

} // namespace console
