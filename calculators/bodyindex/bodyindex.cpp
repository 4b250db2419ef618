// Computes the body-mass index from height and weight and names its weight class.

#include "console/ask.hpp"
#include "console/cp850.hpp"
#include "console/setup.hpp"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <iostream>

int main() {
    constexpr float max_groesse = 250;
    constexpr float max_gewicht = 200;
    constexpr float cm_pro_meter = 100;

    constexpr float normal_ab_mann = 20;
    constexpr float normal_bis_mann = 25;
    constexpr float normal_ab_frau = 19;
    constexpr float normal_bis_frau = 24;
    constexpr float uebergewicht_bis = 30;
    constexpr float adipositas_bis = 40;

    console::setup();

    char antwort;
    do {
        std::cout << "\nDies ist ein Programm zur Berechnung des Body-Mass-Index:\n\n";

        float groesse;
        while (true) {
            console::ask("\n\nGeben Sie Ihre Größe in cm ein:\t"_cp850, groesse);
            if (groesse >= 0 && groesse <= max_groesse) {
                break;
            }
            std::cout << "Geben Sie bitte eine korrekte und realistische "
                         "Körpergröße in cm an!"_cp850;
        }

        float gewicht;
        while (true) {
            console::ask("\n\nGeben Sie Ihr Gewicht in kg ein \n"
                         "(Kommabeträge bitte mit Punkt eingeben):\t"_cp850,
                         gewicht);
            if (gewicht >= 0 && gewicht <= max_gewicht) {
                break;
            }
            std::cout << "Geben Sie bitte ein korrektes und realistisches "
                         "Körpergewicht in kg an!"_cp850;
        }

        char geschlecht;
        while (true) {
            console::ask("\n\nGeben Sie Ihr Geschlecht an:\t(m)ännlich\t(w)eiblich\t"_cp850,
                         geschlecht);
            geschlecht = static_cast<char>(std::tolower(static_cast<unsigned char>(geschlecht)));
            std::cout << std::endl << std::endl;
            if (geschlecht == 'm' || geschlecht == 'w') {
                break;
            }
            std::cout << "Geben Sie bitte Ihr korrektes Geschlecht ein!";
        }

        // Every step is made in double and only the result is rounded to float. Rounding sooner
        // changes the last digit shown; not rounding at all can change the class.
        const float bmi =
            static_cast<float>(gewicht / (double{groesse} / cm_pro_meter * groesse / cm_pro_meter));
        const float normal_ab = geschlecht == 'm' ? normal_ab_mann : normal_ab_frau;
        const float normal_bis = geschlecht == 'm' ? normal_bis_mann : normal_bis_frau;

        // A height and a weight of 0 give 0 / 0, which is not a number and belongs to no class.
        if (std::isnan(bmi)) {
            std::cout << "Für Ihre Daten gibt es keine Auswertung!"_cp850;
        } else {
            std::cout << "Ihr BMI beträgt: "_cp850 << bmi << "\n";
            if (bmi < normal_ab) {
                std::cout << "Sie haben Untergewicht.";
            } else if (bmi <= normal_bis) {
                std::cout << "Sie haben Normalgewicht.";
            } else if (bmi <= uebergewicht_bis) {
                std::cout << "Sie haben Übergewicht."_cp850;
            } else if (bmi <= adipositas_bis) {
                std::cout << "Sie haben Adipositas.";
            } else {
                std::cout << "Sie haben massive Adipositas.";
            }
        }
        std::cout << std::endl << std::endl;

        std::cout << "\n\nWollen Sie einen weiteren BMI berechnen lassen?"
                  << "\nGeben Sie (J)a oder (N)ein ein.\t";
    } while (std::cin >> antwort && std::toupper(static_cast<unsigned char>(antwort)) == 'J');

    std::cout << "\n\nTschüss bis zum nächsten Mal!"_cp850 << std::endl << std::endl;

    // The first read takes the line end left behind the answer, so it is the second that waits.
    std::getchar();
    std::getchar();
    return 0;
}
