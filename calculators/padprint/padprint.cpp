// Reads five real numbers and prints them with a sign and two decimals in a field filled with "*".

#include "console/ask.hpp"
#include "console/cp850.hpp"
#include "console/setup.hpp"

#include <cctype>
#include <cstdio>
#include <iomanip>
#include <iostream>

int main() {
    constexpr int feldbreite = 8;
    constexpr char fuellzeichen = '*';

    console::setup();

    std::cout << "\nDies ist ein Programm, das nach Eingabe von 5 Zahlenwerten \n"
                 "diese wieder formatiert ausgibt:\n\n";

    char antwort;
    do {
        std::cout << "\nGeben Sie nun nacheinander fünf Zahlen ein "
                     "(Nachkommastellen mit . trennen!):\n"_cp850;

        float zahl1, zahl2, zahl3, zahl4, zahl5;
        console::ask("Zahl 1:\t", zahl1);
        std::cout << std::endl << std::endl;
        console::ask("Zahl 2:\t", zahl2);
        std::cout << std::endl << std::endl;
        console::ask("Zahl 3:\t", zahl3);
        std::cout << std::endl << std::endl;
        console::ask("Zahl 4:\t", zahl4);
        std::cout << std::endl << std::endl;
        console::ask("Zahl 5:\t", zahl5);
        std::cout << std::endl << std::endl;

        std::cout << "Ausgabe:\n";
        std::cout.setf(std::ios::fixed | std::ios::showpos | std::ios::showpoint | std::ios::right);
        std::cout.precision(2);

        // Flags and precision stay in force, but each number uses up the field width.
        std::cout << "Zahl 1:\t" << std::setw(feldbreite) << std::setfill(fuellzeichen) << zahl1;
        std::cout << std::endl << std::endl;
        std::cout << "Zahl 2:\t" << std::setw(feldbreite) << std::setfill(fuellzeichen) << zahl2;
        std::cout << std::endl << std::endl;
        std::cout << "Zahl 3:\t" << std::setw(feldbreite) << std::setfill(fuellzeichen) << zahl3;
        std::cout << std::endl << std::endl;
        std::cout << "Zahl 4:\t" << std::setw(feldbreite) << std::setfill(fuellzeichen) << zahl4;
        std::cout << std::endl << std::endl;
        std::cout << "Zahl 5:\t" << std::setw(feldbreite) << std::setfill(fuellzeichen) << zahl5;
        std::cout << std::endl << std::endl;

        std::cout << "\n\nWollen Sie eine weitere Eingabe durchführen lassen?"_cp850
                  << "\nGeben Sie (J)a oder (N)ein ein.\t";
    } while (std::cin >> antwort && std::toupper(static_cast<unsigned char>(antwort)) == 'J');

    std::cout << "\n\nTschüss bis zum nächsten Mal!"_cp850 << std::endl << std::endl;

    // The first read takes the line end left behind the answer, so it is the second that waits.
    std::getchar();
    std::getchar();
    return 0;
}
