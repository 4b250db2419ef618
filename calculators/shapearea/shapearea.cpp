// Computes the area of a rectangle, a triangle or a circle.

#include "console/ask.hpp"
#include "console/cp850.hpp"
#include "console/setup.hpp"

#include <cctype>
#include <cstdio>
#include <iostream>

int main() {
    constexpr double kreiszahl = 3.14;

    console::setup();

    char antwort;
    do {
        std::cout << "\nDies ist ein Programm zur Flächenberechnung "
                     "der folgenden geometrischen Figuren:\n\n"_cp850;
        std::cout << "(R)echteck - (D)reieck - (K)reis";

        char flaeche_wahl;
        console::ask("\n\nGeben Sie den Anfangsbuchstaben der gewünschten Fläche ein:\t"_cp850,
                     flaeche_wahl);
        flaeche_wahl = static_cast<char>(std::toupper(static_cast<unsigned char>(flaeche_wahl)));

        // Each area is worked out in double, where the product of two floats is exact and cannot
        // overflow. Only the finished area is rounded to float.
        float ergebnis = 0;
        bool figur_bekannt = true;
        if (flaeche_wahl == 'R') {
            float laenge;
            float breite;
            console::ask("Geben Sie die Länge des Rechtecks ein:\t"_cp850, laenge);
            console::ask("Geben Sie die Breite des Rechtecks ein:\t", breite);
            ergebnis = static_cast<float>(double{laenge} * breite);
        } else if (flaeche_wahl == 'D') {
            float grundlinie;
            float hoehe;
            console::ask("Geben Sie die Länge der Grundlinie des Dreiecks ein:\t"_cp850,
                         grundlinie);
            console::ask("Geben Sie die Höhe des Dreiecks ein:\t"_cp850, hoehe);
            ergebnis = static_cast<float>(double{grundlinie} * hoehe / 2);
        } else if (flaeche_wahl == 'K') {
            float radius;
            console::ask("Geben Sie den Radius des Kreises ein:\t", radius);
            ergebnis = static_cast<float>(double{radius} * radius * kreiszahl);
        } else {
            std::cout << "Sie haben einen falschen Buchstaben eingegeben!";
            figur_bekannt = false;
        }
        std::cout << std::endl << std::endl;

        std::cout.setf(std::ios::fixed | std::ios::showpoint | std::ios::right);
        std::cout.precision(2);
        if (figur_bekannt) {
            std::cout << "Das Ergebnis lautet:\t" << ergebnis << std::endl;
        }

        std::cout << "\n\nWollen Sie einen weitere Fläche berechnen lassen?"_cp850
                  << "\nGeben Sie (J)a oder (N)ein ein.\t";
    } while (std::cin >> antwort && std::toupper(static_cast<unsigned char>(antwort)) == 'J');

    std::cout << "\n\nTschüss bis zum nächsten Mal!"_cp850 << std::endl << std::endl;

    // The first read takes the line end left behind the answer, so it is the second that waits.
    std::getchar();
    std::getchar();
    return 0;
}
