// Shows a decimal integer in hexadecimal, using printf.

#include "console/ask.hpp"
#include "console/cp850.hpp"
#include "console/setup.hpp"

#include <cctype>
#include <cstdio>
#include <iostream>

int main() {
    console::setup();

    char antwort;
    do {
        int zahl;
        console::ask("\nGeben Sie ein Dezimalzahl ein\n"
                     "die als Hexadezimalzahl dargestellt werden soll:\n\n\t\t",
                     zahl);

        std::cout << "\n\nDie Dezimalzahl " << zahl << std::endl << std::endl;

        // %x takes an unsigned value, so a negative number shows as its two's complement.
        std::cout << "lautet als Hexadezimalzahl \t 0x";
        std::printf("%x", static_cast<unsigned>(zahl));
        std::cout << " oder ";
        std::printf("%x", static_cast<unsigned>(zahl));
        std::cout << std::endl;

        std::cout << "\n\nWollen Sie eine weitere Zahl anzeigen lassen?"
                  << "\nGeben Sie (J)a oder (N)ein ein.\t";
    } while (std::cin >> antwort && std::toupper(static_cast<unsigned char>(antwort)) == 'J');

    std::cout << "\n\nTschüss bis zum nächsten Mal!"_cp850 << std::endl << std::endl;

    // The first read takes the line end left behind the answer, so it is the second that waits.
    std::getchar();
    std::getchar();
    return 0;
}
