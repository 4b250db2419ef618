// "Größe"_cp850 is UTF-8 in the source file and code page 850 in the program.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string_view>

namespace console {

consteval char cp850_code(std::string_view letter) {
    constexpr struct {
        std::string_view utf8;
        char code;
    } letters[] = {{"ä", '\x84'}, {"ö", '\x94'}, {"ü", '\x81'}, {"ß", '\xE1'}, {"Ü", '\x9A'}};

    for (const auto& known : letters) {
        if (known.utf8 == letter) {
            return known.code;
        }
    }
    // Nothing can be thrown at compile time, so getting here stops the build.
    throw std::invalid_argument("this letter is missing from the code page 850 table");
}

template <std::size_t Size>
struct Cp850Text {
    char bytes[Size]{};

    consteval Cp850Text(const char (&utf8)[Size]) {
        constexpr std::size_t umlaut_length = 2;

        std::string_view rest = utf8;
        for (char* out = bytes; !rest.empty(); ++out) {
            const bool is_ascii = static_cast<unsigned char>(rest.front()) < 0x80;
            *out = is_ascii ? rest.front() : cp850_code(rest.substr(0, umlaut_length));
            rest.remove_prefix(is_ascii ? 1 : umlaut_length);
        }
    }
};

} // namespace console

template <console::Cp850Text Text>
constexpr const char* operator""_cp850() {
    return Text.bytes;
}
