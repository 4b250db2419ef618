// Tests whether an integer lies from 0 to 7 and is not 3.

#include "console/ask.hpp"
#include "console/cp850.hpp"
#include "console/setup.hpp"

#include <cctype>
#include <cstdio>
#include <iostream>

int main() {
    constexpr int untergrenze = 0;
    constexpr int obergrenze = 7;
    constexpr int ausnahme = 3;
    constexpr int teiler = 3;

    console::setup();

    char antwort;
    do {
        std::cout << "\nDieses Programm prüft, ob Ihre eingegebene Zahl zwischen 0 und 7 liegt, "
                     "aber zugleich ungleich 3 ist\n\n"_cp850;

        int n;
        console::ask("\nGeben Sie eine beliebige Zahl ein:\t", n);
        std::cout << std::endl << std::endl;

        if (n >= untergrenze && n <= obergrenze && n != ausnahme) {
            std::cout << "Die eingegebene Zahl " << n << " erfüllt alle Bedingungen."_cp850;
        } else if (n == ausnahme) {
            std::cout << "Die eingegebene Zahl " << n
                      << " liegt zwar zwischen 0 und 7 hat allerdings den Wert 3.";
        } else if (n % teiler == 0) {
            std::cout << "Die eingegebene Zahl " << n
                      << " liegt außerhalb 0 und 7 ist aber wenigstens durch 3 teilbar."_cp850;
        } else {
            std::cout << "Die Zahl erfüllt keine der gewünschten Bedingungen."_cp850;
        }
        std::cout << std::endl;

        std::cout << "\n\nWollen Sie eine weitere Zahl eingeben?"
                  << "\nGeben Sie (J)a oder (N)ein ein.\t";
    } while (std::cin >> antwort && std::toupper(static_cast<unsigned char>(antwort)) == 'J');

    std::cout << "\n\nTschüss bis zum nächsten Mal!"_cp850 << std::endl << std::endl;

    // The first read takes the line end left behind the answer, so it is the second that waits.
    std::getchar();
    std::getchar();
    return 0;
}
