// Shows a decimal integer in hexadecimal, using the format settings of cout and then printf.

#include "console/ask.hpp"
#include "console/cp850.hpp"
#include "console/setup.hpp"

#include <cctype>
#include <cstdio>
#include <iomanip>
#include <iostream>

int main() {
    constexpr int feldbreite = 8;

    console::setup();

    char antwort;
    do {
        int zahl;
        console::ask("\nGeben Sie ein Dezimalzahl ein\n"
                     "die als Hexadezimalzahl dargestellt werden soll:\n\n\t\t",
                     zahl);

        // Without dec, the hexadecimal base of the previous pass would still be in force.
        std::cout << "\n\nDie Dezimalzahl " << std::dec << zahl << "\n\n";

        // setf only adds flags. It takes the manipulator hex to clear the decimal one.
        std::cout.setf(std::ios::hex | std::ios::showbase);
        std::cout << "lautet als Hexadezimalzahl \t " << std::setw(feldbreite) << std::hex << zahl
                  << " oder ";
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
