/*
 * Checks the output of radixprint, radixstream and charlookup, and uses radixprint to test how
 * integers are read. A pass runs from the prompt to the closing question, and its second argument
 * holds both hexadecimal forms as they appear. The rows go through check, which compares the
 * complete output, so each repeated prompt or hint must be accounted for.
 */
#include "tests/fixture.hpp"

#include <gtest/gtest.h>

using std::string;

namespace {

const string prompt =
    "\nGeben Sie ein Dezimalzahl ein\ndie als Hexadezimalzahl dargestellt werden soll:\n\n\t\t";

string pass(const string& decimal, const string& forms) {
    return prompt + "\n\nDie Dezimalzahl " + decimal + "\n\nlautet als Hexadezimalzahl \t " +
           forms + "\n\n\nWollen Sie eine weitere Zahl anzeigen lassen?" + yes_or_no;
}

TEST(RadixPrint, Dialog) {
    const std::vector<Case> cases = {
        {"three passes", "255\nj\n0\nJ\n-1\nn\n",
         pass("255", "0xff oder ff") + pass("0", "0x0 oder 0") +
             pass("-1", "0xffffffff oder ffffffff") + farewell},
        {"largest", "2147483647", pass("2147483647", "0x7fffffff oder 7fffffff") + farewell},
        {"smallest", "-2147483648", pass("-2147483648", "0x80000000 oder 80000000") + farewell},
    };
    check("radixprint", cases);
}

// The field of eight includes the 0x: 255 gets four blanks, 16777215 fills it exactly, and -1
// needs ten characters and is not cut. A base left over from the first pass would show 31 as 1f.
TEST(RadixStream, Dialog) {
    const std::vector<Case> cases = {
        {"later passes stay decimal", "255\nj\n31\nJ\n0\nn\n",
         pass("255", "    0xff oder ff") + pass("31", "    0x1f oder 1f") +
             pass("0", "     0x0 oder 0") + farewell},
        {"full field", "16777215", pass("16777215", "0xffffff oder ffffff") + farewell},
        {"negative", "-1", pass("-1", "0xffffffff oder ffffffff") + farewell},
    };
    check("radixstream", cases);
}

TEST(IntegerInput, Syntax) {
    const string five = pass("5", "0x5 oder 5") + farewell;
    const string minus_five = pass("-5", "0xfffffffb oder fffffffb") + farewell;
    const std::vector<Case> cases = {
        {"plus sign", "+5", five},
        {"white space after the sign", "- \t\r\n\v\f5", minus_five},
        {"not octal", "010", pass("10", "0xa oder a") + farewell},
        {"not hexadecimal", "0x1A j", pass("0", "0x0 oder 0") + farewell},
        {"the point is the answer", "5.9 j", five},
        {"the next letter stays unread", "5j5", pass("5", "0x5 oder 5") + five},
        {"a million zeros", string(1'000'000, '0') + "5", five},
    };
    check("radixprint", cases);
}

// 4294967301 is 2^32 + 5 and 18446744073709551621 is 2^64 + 5, so both would pass as 5 if they
// wrapped. White space may follow a sign, even a line end, so "-" and the "x" below it are one
// fault and the four bad lines give three hints. For the same reason a lone "-" at the end brings
// no hint, only the early end.
TEST(IntegerInput, Unreadable) {
    const string refused = prompt + integer_hint;
    const string five = pass("5", "0x5 oder 5") + farewell;
    const std::vector<Case> cases = {
        {"the whole line is dropped", "abc 7\n5", refused + five},
        {"signs without a digit", "+-7\n--7\n-\nx\n5", refused + refused + refused + five},
        {"just beyond int", "2147483648\n-2147483649\n5", refused + refused + five},
        {"5 when wrapped", "4294967301\n18446744073709551621\n5", refused + refused + five},
        {"a million digits", string(1'000'000, '9') + "\n5", refused + five},
        {"input ends after a sign", "-\n", prompt + ended_early, 1},
        {"input ends with the fault", "2147483648", refused + prompt + ended_early, 1},
        {"input ends in the second pass", "5 j", pass("5", "0x5 oder 5") + prompt + ended_early, 1},
    };
    check("radixprint", cases);
}

TEST(CharLookup, Dialog) {
    const string question = "Geben Sie das gewünschte ASCII-Zeichen ein:\t";
    // After leading white space only the first character counts, so the B of "zB" is ignored. For
    // NUL the output stops here, without a table. That input is a list of characters because a
    // literal would end at the NUL.
    const string asked = question + "\n\n";
    const std::vector<Case> cases = {
        {"first letter", " \t\r\n\v\fzB\n",
         asked + "Dezimalzahl:   122\nHex-Zahl:       7a\nChar-Zeichen:    z"},
        {"lowest code", "\x01",
         asked + "Dezimalzahl:     1\nHex-Zahl:        1\nChar-Zeichen:    \x01"},
        {"highest code", "\xFF",
         asked + "Dezimalzahl:   255\nHex-Zahl:       ff\nChar-Zeichen:    \xFF"},
        {"NUL", {'\0', 'A'}, asked},
        {"only white space", " \n", question + ended_early, 1},
    };
    check("charlookup", cases);
}

} // namespace
