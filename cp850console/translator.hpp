// Translation between UTF-8 and code page 850.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

#include <err.h>
#include <iconv.h>

class Translator {
public:
    Translator() {
        const iconv_t converter = iconv_open("UTF-8", "CP850");
        if (converter == reinterpret_cast<iconv_t>(-1)) {
            err(EXIT_FAILURE, "cannot load code page 850");
        }
        for (std::size_t code = 0; code < utf8_of_code.size(); ++code) {
            char byte = static_cast<char>(code);
            char utf8[longest_utf8];
            char* in = &byte;
            char* out = utf8;
            std::size_t in_left = 1;
            std::size_t out_left = sizeof utf8;
            if (iconv(converter, &in, &in_left, &out, &out_left) != 0) {
                err(EXIT_FAILURE, "cannot translate code %zu", code);
            }
            utf8_of_code[code].assign(utf8, out);
            code_of_utf8[utf8_of_code[code]] = byte;
        }
        iconv_close(converter);
    }

    std::string to_utf8(std::string_view cp850) const {
        std::string utf8;
        for (const char byte : cp850) {
            utf8 += utf8_of_code[static_cast<unsigned char>(byte)];
        }
        return utf8;
    }

    // Holds back a character that is cut off at the end: the next call may bring its rest.
    std::string to_cp850(std::string_view utf8) {
        std::string cp850;
        for (const char byte : utf8) {
            if (!is_continuation(byte)) {
                cp850 += take_pending();
            }
            pending += byte;
            if (pending.size() == announced_length(pending.front())) {
                cp850 += take_pending();
            }
        }
        return cp850;
    }

    // Gives out the character held back, if any; "?" if it is broken or not in the code page.
    std::string take_pending() {
        if (pending.empty()) {
            return {};
        }
        const auto found = code_of_utf8.find(pending);
        pending.clear();
        return {found == code_of_utf8.end() ? '?' : found->second};
    }

private:
    static constexpr std::size_t longest_utf8 = 4;

    static bool is_continuation(char byte) {
        return std::countl_one(static_cast<unsigned char>(byte)) == 1;
    }

    // UTF-8 tells a character's length by the leading one bits of its first byte; ASCII has none.
    static std::size_t announced_length(char first) {
        const int ones = std::countl_one(static_cast<unsigned char>(first));
        return static_cast<std::size_t>(std::max(ones, 1));
    }

    std::array<std::string, 256> utf8_of_code;
    std::map<std::string, char> code_of_utf8;
    std::string pending;
};
