// Puts our rules for numbers on cin and cout.
#pragma once

#include "console/number_reader.hpp"
#include "console/number_writer.hpp"

#include <iostream>
#include <locale>

namespace console {

// Call this before the first number is read or written.
inline void setup() {
    // A locale owns its facets and deletes them.
    std::cin.imbue(std::locale(std::locale::classic(), new NumberReader));
    std::cout.imbue(std::locale(std::locale::classic(), new NumberWriter));
}

} // namespace console
