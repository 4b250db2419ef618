/*
 * Runs four calculating programs through whole dialogs and compares the complete output with text
 * put together here. The small functions join prompts, result and closing question into passes,
 * and the tests string these into rows for check, which starts a new process for each row. Input
 * comes through a pipe and is not echoed, so prompts follow directly on one another. Where input
 * ends at the closing question, that counts as a no and the farewell still appears. The string
 * constants are initialised from top to bottom, so each must stand below those it is built from.
 */
#include "tests/fixture.hpp"

#include <gtest/gtest.h>

#include <array>

using std::string;

namespace bodyindex {

// bodyindex shows this again in each pass, while dollarcalc and padprint show their introduction
// once.
const string intro = "\nDies ist ein Programm zur Berechnung des Body-Mass-Index:\n\n";
const string height = "\n\nGeben Sie Ihre Größe in cm ein:\t";
const string weight =
    "\n\nGeben Sie Ihr Gewicht in kg ein \n(Kommabeträge bitte mit Punkt eingeben):\t";
const string sex = "\n\nGeben Sie Ihr Geschlecht an:\t(m)ännlich\t(w)eiblich\t";
const string questions = intro + height + weight + sex;
const string again = "\n\nWollen Sie einen weiteren BMI berechnen lassen?" + yes_or_no;

string verdict(const string& bmi, const string& weight_class) {
    return "\n\nIhr BMI beträgt: " + bmi + "\nSie haben " + weight_class + ".\n\n" + again;
}

string dialog(const string& bmi, const string& weight_class) {
    return questions + verdict(bmi, weight_class) + farewell;
}

TEST(BodyIndex, Dialog) {
    const string bad_height =
        "Geben Sie bitte eine korrekte und realistische Körpergröße in cm an!" + height;
    const string bad_weight =
        "Geben Sie bitte ein korrektes und realistisches Körpergewicht in kg an!" + weight;
    const string bad_sex = "\n\nGeben Sie bitte Ihr korrektes Geschlecht ein!" + sex;
    const string normal = verdict("23.1481", "Normalgewicht");
    // The limits apply to the stored float: 250.000001 becomes 250 and passes, while 200.00001
    // becomes about 200.000015 and is refused. In "75,5" the number ends at the comma, so the
    // comma and the 5 are each refused as a sex. Height and weight 0 give 0 / 0, which belongs to
    // no class.
    const std::vector<Case> cases = {
        {"three passes", "180\n75\nm\nj\n200 100 W J 200 100 M n\n",
         questions + normal + questions + verdict("25", "Übergewicht") +
             dialog("25", "Normalgewicht")},
        {"just outside the limits", "-0.5 250.5 180 -1 200.00001 75 m n",
         intro + height + bad_height + bad_height + weight + bad_weight + bad_weight + sex +
             normal + farewell},
        {"upper limits, as stored", "250.000001 200 m n", dialog("32", "Adipositas")},
        {"decimal comma feeds the sex question", "180 75,5\nw n",
         questions + bad_sex + bad_sex + normal + farewell},
        {"no index", "0 0 w n",
         questions + "\n\nFür Ihre Daten gibt es keine Auswertung!\n\n" + again + farewell},
        {"unreadable weight keeps the height", "180 viel\n75 m n",
         intro + height + weight + real_hint + weight + sex + normal + farewell},
        {"no sex letter", "180 75\n", questions + ended_early, 1},
    };
    check("bodyindex", cases);
}

// At 200 cm the index is the weight divided by 4, so 76 kg gives 19 and 75.9 kg gives 18.975. Both
// ends of the normal range belong to it, and 30 and 40 belong to the class below. The man at
// exactly 25 is a row of the Dialog test.
TEST(BodyIndex, ClassLimits) {
    const std::vector<Case> cases = {
        {"woman below 19", "200 75.9 w", dialog("18.975", "Untergewicht")},
        {"woman at 19", "200 76 w", dialog("19", "Normalgewicht")},
        {"woman at 24", "200 96 w", dialog("24", "Normalgewicht")},
        {"woman above 24", "200 96.1 w", dialog("24.025", "Übergewicht")},
        {"man below 20", "200 79.9 m", dialog("19.975", "Untergewicht")},
        {"man at 20", "200 80 m", dialog("20", "Normalgewicht")},
        {"man above 25", "200 100.1 m", dialog("25.025", "Übergewicht")},
        {"at 30", "200 120 m", dialog("30", "Übergewicht")},
        {"above 30", "200 120.1 w", dialog("30.025", "Adipositas")},
        {"at 40", "200 160 w", dialog("40", "Adipositas")},
        {"above 40", "200 160.1 m", dialog("40.025", "massive Adipositas")},
    };
    check("bodyindex", cases);
}

// The index is rounded to float before it is classed and printed. 65 / 2.89 is 22.4913495 and
// would print as 22.4913, but the nearest float is about 22.4913502 and prints as 22.4914. Before
// that rounding, 57.8 kg at 170 cm falls just short of 20 and 75.69 kg at 174 cm lies just above
// 25; both land on the limit and count as normal.
TEST(BodyIndex, RoundingAndFormat) {
    const std::vector<Case> cases = {
        {"computed in double, stored as float", "170 65 m", dialog("22.4914", "Normalgewicht")},
        {"rounded up to a limit", "170 57.8 m", dialog("20", "Normalgewicht")},
        {"rounded down to a limit", "174 75.69 m", dialog("25", "Normalgewicht")},
        {"small exponent", "250 0.0001 m", dialog("1.6e-05", "Untergewicht")},
        {"large exponent", "1 200 m", dialog("2e+06", "massive Adipositas")},
        {"height 0", "0 75 m", dialog("Infinity", "massive Adipositas")},
    };
    check("bodyindex", cases);
}

} // namespace bodyindex

namespace shapearea {

const string menu = "\nDies ist ein Programm zur Flächenberechnung der folgenden geometrischen "
                    "Figuren:\n\n(R)echteck - (D)reieck - (K)reis"
                    "\n\nGeben Sie den Anfangsbuchstaben der gewünschten Fläche ein:\t";
const string length = "Geben Sie die Länge des Rechtecks ein:\t";
const string width = "Geben Sie die Breite des Rechtecks ein:\t";
const string rectangle = menu + length + width;
const string triangle = menu + "Geben Sie die Länge der Grundlinie des Dreiecks ein:\t"
                               "Geben Sie die Höhe des Dreiecks ein:\t";
const string circle = menu + "Geben Sie den Radius des Kreises ein:\t";
const string again = "\n\nWollen Sie einen weitere Fläche berechnen lassen?" + yes_or_no;

string area(const string& value) {
    return "\n\nDas Ergebnis lautet:\t" + value + "\n" + again;
}

// Letters are read one at a time. In "Jk" the J answers the question and the k chooses the next
// figure; in "ja" the a becomes a wrong choice. "Rechteck" chooses with its R, and the rest is
// refused as a length and dropped with its line.
TEST(ShapeArea, Dialog) {
    const string wrong = menu + "Sie haben einen falschen Buchstaben eingegeben!\n\n" + again;
    const std::vector<Case> cases = {
        {"every figure", "r\n3\n4\nj\nD -3 5 Jk 2 n\n",
         rectangle + area("12.00") + triangle + area("-7.50") + circle + area("12.56") + farewell},
        {"wrong letter shows no earlier area", "K 2 ja\nn",
         circle + area("12.56") + wrong + farewell},
        {"whole word", "Rechteck\n3 4 n",
         menu + length + real_hint + length + width + area("12.00") + farewell},
        {"no letter", " \n", menu + ended_early, 1},
    };
    check("shapearea", cases);
}

// 3.14 * 4.5 * 4.5 is 63.585, whose nearest float lies just below, hence 63.58. 4097 squared is
// 16785409, which float cannot hold; rounding it first would give 52706180.00. 3e38 * 2 exceeds
// the float range, so halving has to come before storing.
TEST(ShapeArea, RoundingAndFormat) {
    const std::vector<Case> cases = {
        {"factor is double, area is float", "K 4.5", circle + area("63.58") + farewell},
        {"square is not rounded to float", "K 4097", circle + area("52706184.00") + farewell},
        {"halved before it is stored", "D 3e38 2",
         triangle + area("300000000549775575777803994281145270272.00") + farewell},
        {"negative zero", "R 0 -4", rectangle + area("-0.00") + farewell},
        {"overflow", "R -1e20 1e20", rectangle + area("-Infinity") + farewell},
    };
    check("shapearea", cases);
}

TEST(ShapeArea, NotANumber) {
    // Its sign depends on the processor.
    const string output = run({bin + "shapearea"}, "R 1e39 0").output;
    // 1e39 is infinity as a float, and infinity times 0 is NaN. In this output a minus sign
    // follows a tab only if the result has one.
    const string sign = output.find("\t-") == string::npos ? "" : "-";
    EXPECT_EQ(output, cp850(rectangle + area(sign + "NaN") + farewell));
}

} // namespace shapearea

namespace dollarcalc {

const string intro = "\nDies ist ein Euro-US$-Rechner\n\n";
const string amount =
    "\nGeben Sie einen Eurobetrag ein, \ndanach wird der entsprechende US$-Betrag ermittelt:\t";

string pass(const string& euro, const string& dollars) {
    return amount + "\n\nFür " + euro + " EUR erhalten Sie " + dollars + " $.\n" +
           "\n\nWollen Sie einen weiteren Betrag umrechnen lassen?" + yes_or_no;
}

// The amounts fit a rate of 1.2698: 1234567 EUR gives 1567653.1766, whose nearest float is
// 1567653.125. In "100,50" the comma is taken as the answer and ends the dialog. In "100EUR" the E
// starts an exponent without digits, so the number is refused.
TEST(DollarCalc, Dialog) {
    const std::vector<Case> cases = {
        {"three passes", "100\nj\n-5\nJ\n0\nn\n",
         intro + pass("100.00", "126.98") + pass("-5.00", "-6.35") + pass("0.00", "0.00") +
             farewell},
        {"decimal comma is the answer", "100,50\nj\n", intro + pass("100.00", "126.98") + farewell},
        {"unreadable amount", "100EUR\n1 n",
         intro + amount + real_hint + pass("1.00", "1.27") + farewell},
        {"rate is double", "25", intro + pass("25.00", "31.75") + farewell},
        {"result is float", "1234567", intro + pass("1234567.00", "1567653.12") + farewell},
        {"overflow", "3e38",
         intro + pass("300000000549775575777803994281145270272.00", "Infinity") + farewell},
    };
    check("dollarcalc", cases);
}

// Reading stops at the first character that cannot continue the number, and that character becomes
// the answer, such as the x in "0x1A". The row with a million digits is 10^1000000 * 10^-999999 =
// 10, so neither part may be cut off or overflow on the way.
TEST(RealInput, Syntax) {
    const string ten = pass("10.00", "12.70");
    const std::vector<Case> cases = {
        {"forms", "+10. j .1E+2 j 100e-1", intro + ten + ten + ten + farewell},
        {"CR LF", "10\r\nj\r\n10\r\nn\r\n", intro + ten + ten + farewell},
        {"the next letter stays unread", "10j10n", intro + ten + ten + farewell},
        {"a second point is the answer", "10.0.j", intro + ten + farewell},
        {"not hexadecimal", "0x1A j", intro + pass("0.00", "0.00") + farewell},
        {"a million digits", "1" + string(1'000'000, '0') + "e-999999", intro + ten + farewell},
        {"a million in the exponent", "1e" + string(1'000'000, '9'),
         intro + pass("Infinity", "Infinity") + farewell},
    };
    check("dollarcalc", cases);
}

TEST(RealInput, Unreadable) {
    const string refused = intro + amount + real_hint;
    std::vector<Case> cases = {
        {"input ends with the fault", "1e", refused + amount + ended_early, 1},
    };
    // Each line has to be refused once and dropped to its end, so that the 7 of "abc 7" is not
    // taken but the 10 below it is. A space after the sign is refused here, though the integer
    // input allows it. Byte FF equals EOF as a signed char and must not pass for the end of input.
    for (const string line :
         {"abc 7", ".", ",5", "-", "- 5", ".e1", "1e", "1e+", "inf", "nan", "\xFF"}) {
        cases.push_back({line, line + "\n10", refused + pass("10.00", "12.70") + farewell});
    }
    check("dollarcalc", cases);
}

} // namespace dollarcalc

namespace padprint {

const string intro = "\nDies ist ein Programm, das nach Eingabe von 5 Zahlenwerten \n"
                     "diese wieder formatiert ausgibt:\n\n";
const string first_two = "\nGeben Sie nun nacheinander fünf Zahlen ein (Nachkommastellen mit . "
                         "trennen!):\nZahl 1:\t\n\nZahl 2:\t";
const string last_three = "\n\nZahl 3:\t\n\nZahl 4:\t\n\nZahl 5:\t";

string table(const std::array<string, 5>& fields) {
    return "\n\nAusgabe:\nZahl 1:\t" + fields[0] + "\n\nZahl 2:\t" + fields[1] + "\n\nZahl 3:\t" +
           fields[2] + "\n\nZahl 4:\t" + fields[3] + "\n\nZahl 5:\t" + fields[4] + "\n\n" +
           "\n\nWollen Sie eine weitere Eingabe durchführen lassen?" + yes_or_no;
}

string dialog(const std::array<string, 5>& fields) {
    return intro + first_two + last_three + table(fields) + farewell;
}

// In "1,5 9" the comma ends the first number and spoils the second, and the 9 is dropped with the
// line. The repeated prompt lacks its two leading line ends.
TEST(PadPrint, Dialog) {
    const string one_to_five = table({"***+1.00", "***+2.00", "***+3.00", "***+4.00", "***+5.00"});
    const string pass = first_two + last_three + one_to_five;
    const std::vector<Case> cases = {
        {"three passes", "1\n2\n3\n4\n5\nj\n1 2 3 4 5 J 1 2 3 4 5 n\n",
         intro + pass + pass + pass + farewell},
        {"only the label is asked again", "1,5 9\n2 3 4 5 n",
         intro + first_two + real_hint + "Zahl 2:\t" + last_three + one_to_five + farewell},
        {"too few numbers", "1 2 3 4\n", intro + first_two + last_three + ended_early, 1},
    };
    check("padprint", cases);
}

// Fields wider than eight characters are not cut. 0.125 is an exact tie and goes to the even 0.12,
// while 1.115 is stored slightly higher and 999.995 slightly lower. 16777217.0000000001 passes
// through double, which loses the last digit; the tie left over goes to 16777216, where direct
// conversion to float would give 16777218.
TEST(PadPrint, Fields) {
    const std::vector<Case> cases = {
        {"widths", "0 -3.75 123.456 -1234.5 12345.678",
         dialog({"***+0.00", "***-3.75", "*+123.46", "-1234.50", "+12345.68"})},
        {"ties and stored values", "0.125 0.375 1.115 999.995 1234567.89",
         dialog({"***+0.12", "***+0.38", "***+1.12", "*+999.99", "+1234567.88"})},
        {"signed zeros", "-0 -0.001 1e-50 -1e-50 -1e-400",
         dialog({"***-0.00", "***-0.00", "***+0.00", "***-0.00", "***-0.00"})},
        {"beyond float", "1e39 -1e39 1e400 3.4028235e38 16777217.0000000001",
         dialog({"+Infinity", "-Infinity", "+Infinity",
                 "+340282346638528859811704183484516925440.00", "+16777216.00"})},
    };
    check("padprint", cases);
}

} // namespace padprint
