// Tests whether an integer is the code of a capital letter, and shows the character it stands for.

#include "console/ask.hpp"
#include "console/cp850.hpp"
#include "console/setup.hpp"

#include <cctype>
#include <cstdio>
#include <iostream>

int main() {
    constexpr int hoechster_code = 255;

    console::setup();

    char antwort;
    do {
        std::cout << "\nDieses Programm prüft, ob Ihre eingegebene Zahl "
                     "im ASCII-Code ein Großbuchstabe ist.\n\n"_cp850;

        int n;
        console::ask("\nGeben Sie eine beliebige Zahl ein:\t", n);
        const unsigned char buchstabe = static_cast<unsigned char>(n);
        std::cout << std::endl << std::endl;

        // The tests look at n, because buchstabe keeps only eight bits: 321 would pass for 'A'.
        if (n >= 'A' && n <= 'Z') {
            std::cout << "Die eingegebene Zahl " << n << " ist ein Großbuchstabe."_cp850
                      << std::endl;
            std::cout << n << " ist im ASCII-Code " << buchstabe;
        } else if (n >= 0 && n <= hoechster_code) {
            std::cout << "Die Zahl ist kein Großbuchstabe."_cp850 << std::endl;
            std::cout << n << " ist im ASCII-Code " << buchstabe;
        } else {
            std::cout << "Die Zahl liegt nicht im ASCII-Zahlenbereich!";
        }

        std::cout << "\n\nWollen Sie eine weitere Zahl eingeben?"
                  << "\nGeben Sie (J)a oder (N)ein ein.\t";
    } while (std::cin >> antwort && std::toupper(static_cast<unsigned char>(antwort)) == 'J');

    std::cout << "\n\nTschüss bis zum nächsten Mal!"_cp850 << std::endl << std::endl;

    // The first read takes the line end left behind the answer, so it is the second that waits.
    std::getchar();
    std::getchar();
    return 0;
}
