// Tests whether an integer is divisible by 3 and odd.

#include "console/ask.hpp"
#include "console/cp850.hpp"
#include "console/setup.hpp"

#include <cctype>
#include <cstdio>
#include <iostream>

int main() {
    constexpr int teiler = 3;

    console::setup();

    char antwort;
    do {
        std::cout << "\nDieses Programm prüft, ob Ihre eingegebene Zahl durch 3 teilbar, "
                     "aber zugleich ungerade ist\n\n"_cp850;

        int n;
        console::ask("\nGeben Sie eine beliebige Zahl ein:\t", n);
        std::cout << std::endl << std::endl;

        const bool teilbar = n % teiler == 0;
        // The lowest bit is right for either sign, whereas n % 2 is -1 for a negative odd number.
        const bool ungerade = (n & 1) == 1;

        if (teilbar && ungerade) {
            std::cout << "Die eingegebene Zahl " << n << " erfüllt alle Bedingungen."_cp850;
        } else if (teilbar) {
            std::cout << "Die eingegebene Zahl " << n << " ist zwar durch 3 teilbar, aber gerade.";
        } else if (!ungerade) {
            std::cout << "Die eingegebene Zahl " << n
                      << " ist nicht durch 3 teilbar, aber wenigstens gerade.";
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
