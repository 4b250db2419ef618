/*
 * Checks what rangecheck, oddtriple and capitalcheck say about numbers at and around their limits,
 * and the fixed output of redgreen. Each of the first three tests lists numbers with the verdict
 * expected for them, and check_verdicts wraps these in the common dialog. It tries every verdict
 * in a run of its own and uses the first and last again for a run of three passes.
 */
#include "tests/fixture.hpp"

#include <gtest/gtest.h>

using std::string;

namespace {

const string prompt = "\nGeben Sie eine beliebige Zahl ein:\t";
const string again = "\n\nWollen Sie eine weitere Zahl eingeben?" + yes_or_no;
const string meets_all = " erfüllt alle Bedingungen.\n";
const string meets_none = "Die Zahl erfüllt keine der gewünschten Bedingungen.\n";

struct Verdict {
    string number;
    string text;
};

// For verdicts that repeat the number; the others are written out as a plain pair.
Verdict naming(const string& number, const string& text) {
    return {number, "Die eingegebene Zahl " + number + text};
}

// The three checkers have the same dialog around their verdicts.
void check_verdicts(const string& program, const string& intro,
                    const std::vector<Verdict>& verdicts) {
    const auto pass = [&](const Verdict& verdict) {
        return prompt + "\n\n" + verdict.text + again;
    };
    // The list must not be empty. The introduction is left out of pass because the unreadable row
    // needs the hint between prompt and verdict.
    const Verdict& first = verdicts.front();
    const Verdict& last = verdicts.back();

    std::vector<Case> cases = {
        {"three passes", first.number + "\nj\n" + last.number + "\nJ\n" + first.number + "\nn\n",
         intro + pass(first) + intro + pass(last) + intro + pass(first) + farewell},
        {"unreadable", "x\n" + first.number,
         intro + prompt + integer_hint + pass(first) + farewell},
    };
    for (const Verdict& verdict : verdicts) {
        cases.push_back(
            {verdict.number, verdict.number + "\nn\n", intro + pass(verdict) + farewell});
    }
    check(program, cases);
}

// 0 and 7 themselves count as inside. -2147483648 leaves a remainder when divided by 3, so it
// meets nothing.
TEST(RangeCheck, Verdicts) {
    const string intro = "\nDieses Programm prüft, ob Ihre eingegebene Zahl zwischen 0 und 7 "
                         "liegt, aber zugleich ungleich 3 ist\n\n";
    const string divisible = " liegt außerhalb 0 und 7 ist aber wenigstens durch 3 teilbar.\n";
    const std::vector<Verdict> verdicts = {
        naming("0", meets_all),
        naming("6", meets_all),
        naming("7", meets_all),
        naming("3", " liegt zwar zwischen 0 und 7 hat allerdings den Wert 3.\n"),
        naming("9", divisible),
        naming("-3", divisible),
        {"8", meets_none},
        {"-1", meets_none},
        {"-2147483648", meets_none},
    };
    check_verdicts("rangecheck", intro, verdicts);
}

// The negative odd numbers matter because -3 % 2 is -1 in C++, so a comparison with 1 would take
// them for even.
TEST(OddTriple, Verdicts) {
    const string intro = "\nDieses Programm prüft, ob Ihre eingegebene Zahl durch 3 teilbar, "
                         "aber zugleich ungerade ist\n\n";
    const string even_triple = " ist zwar durch 3 teilbar, aber gerade.\n";
    const string only_even = " ist nicht durch 3 teilbar, aber wenigstens gerade.\n";
    const std::vector<Verdict> verdicts = {
        naming("9", meets_all),    naming("-3", meets_all),    naming("0", even_triple),
        naming("-6", even_triple), naming("2", only_even),     naming("-2147483648", only_even),
        {"-1", meets_none},        {"2147483647", meets_none},
    };
    check_verdicts("oddtriple", intro, verdicts);
}

// 64 and 91 are the neighbours of A and Z. 321 is 256 + 65 and would show up as A if the number
// were cut to one byte before the range check. The NUL is added as a char, since a string literal
// would end at it.
TEST(CapitalCheck, Verdicts) {
    const string intro = "\nDieses Programm prüft, ob Ihre eingegebene Zahl im ASCII-Code ein "
                         "Großbuchstabe ist.\n\n";
    const string other = "Die Zahl ist kein Großbuchstabe.\n";
    const string outside = "Die Zahl liegt nicht im ASCII-Zahlenbereich!";
    const std::vector<Verdict> verdicts = {
        naming("65", " ist ein Großbuchstabe.\n65 ist im ASCII-Code A"),
        naming("90", " ist ein Großbuchstabe.\n90 ist im ASCII-Code Z"),
        {"64", other + "64 ist im ASCII-Code @"},
        {"91", other + "91 ist im ASCII-Code ["},
        {"0", other + "0 ist im ASCII-Code " + '\0'},
        {"255", other + "255 ist im ASCII-Code \xFF"},
        {"-1", outside},
        {"256", outside},
        {"321", outside},
    };
    check_verdicts("capitalcheck", intro, verdicts);
}

// The first row spells out the byte for Ü, so it does not rely on the conversion in check. The
// escape ends before the N, which is no hexadecimal digit.
TEST(RedGreen, IsGreen) {
    check("redgreen",
          {{"no input", "", "\nGR\x9AN"}, {"numbers are not read", "9 2 7\n", "\nGRÜN"}});
}

} // namespace
