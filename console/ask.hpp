// What all programs do about unreadable input, and about input that ends too early.
#pragma once

#include "console/cp850.hpp"

#include <cstdlib>
#include <iostream>
#include <limits>
#include <string_view>
#include <type_traits>

namespace console {

// Asks until a number or character has been read into value. If the input ends first, so does
// the program: the caller never goes on with a value that nobody typed.
template <typename Value>
void ask(std::string_view question, Value& value) {
    std::cout << question;
    while (!(std::cin >> value)) {
        if (std::cin.eof()) {
            std::cout << "\n\nDie Eingabe wurde vorzeitig beendet.\n";
            std::exit(EXIT_FAILURE);
        }

        // Otherwise the next read would fail on the same characters, for ever.
        std::cin.clear();
        std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');

        // Any byte will do as a character, so only a number can be unreadable.
        std::cout << "\nUngültige Eingabe! Erwartet wird "_cp850
                  << (std::is_floating_point_v<Value>
                          ? "eine Zahl (Nachkommastellen mit Punkt).\n"
                          : "eine ganze Zahl von -2147483648 bis 2147483647.\n")
                  << question;
    }
}

} // namespace console
