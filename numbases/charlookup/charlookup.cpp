// Shows the decimal and the hexadecimal code of a character.

#include "console/ask.hpp"
#include "console/cp850.hpp"

#include <cstdio>
#include <iostream>

int main() {
    constexpr int erster_code = 1;
    constexpr int letzter_code = 255;

    // Unsigned, because a plain char may give an umlaut a negative code.
    unsigned char zeichen;
    console::ask("Geben Sie das gewünschte ASCII-Zeichen ein:\t"_cp850, zeichen);
    const int zeichenascii = zeichen;
    std::cout << std::endl << std::endl;

    for (int i = erster_code; i <= letzter_code; ++i) {
        if (i == zeichenascii) {
            // The widths make up for the labels' lengths, so all three values end in one column.
            std::printf("Dezimalzahl: %5d\n", i);
            std::printf("Hex-Zahl: %8x\n", i);
            std::printf("Char-Zeichen: %4c", i);
        }
    }

    // Unlike a read from cin, getchar may wait with the last line still in the output buffer.
    std::fflush(stdout);
    std::getchar();
    std::getchar();
    return 0;
}
