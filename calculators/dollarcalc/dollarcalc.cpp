// Converts an amount in euro into US dollars at a fixed rate.

#include "console/ask.hpp"
#include "console/cp850.hpp"
#include "console/setup.hpp"

#include <cctype>
#include <cstdio>
#include <iostream>

int main() {
    // A double on purpose: with the rate rounded to float, 25 euro come out one cent short.
    constexpr double usd_pro_euro = 1.2698;

    console::setup();

    std::cout << "\nDies ist ein Euro-US$-Rechner\n\n";

    char antwort;
    do {
        float eurobetrag;
        console::ask("\nGeben Sie einen Eurobetrag ein, \n"
                     "danach wird der entsprechende US$-Betrag ermittelt:\t",
                     eurobetrag);
        std::cout << std::endl << std::endl;

        const float usdbetrag = static_cast<float>(eurobetrag * usd_pro_euro);

        std::cout.setf(std::ios::fixed | std::ios::showpoint | std::ios::right);
        std::cout.precision(2);
        std::cout << "Für "_cp850 << eurobetrag << " EUR erhalten Sie " << usdbetrag << " $."
                  << std::endl;

        std::cout << "\n\nWollen Sie einen weiteren Betrag umrechnen lassen?"
                  << "\nGeben Sie (J)a oder (N)ein ein.\t";
    } while (std::cin >> antwort && std::toupper(static_cast<unsigned char>(antwort)) == 'J');

    std::cout << "\n\nTschüss bis zum nächsten Mal!"_cp850 << std::endl << std::endl;

    // The first read takes the line end left behind the answer, so it is the second that waits.
    std::getchar();
    std::getchar();
    return 0;
}
