// What is on the screen while a program waits, how long it waits, and what ends the wait.

#include "tests/fixture.hpp"

#include <gtest/gtest.h>

using std::string;

namespace {

const struct {
    string program;
    string first_prompt;
    string one_pass;
} looping[] = {
    {"bodyindex", "in cm ein:\t", "180 75 m"}, {"shapearea", "Fläche ein:\t", "k 1"},
    {"dollarcalc", "ermittelt:\t", "1"},       {"padprint", "Zahl 1:\t", "1 2 3 4 5"},
    {"rangecheck", "Zahl ein:\t", "1"},        {"oddtriple", "Zahl ein:\t", "1"},
    {"capitalcheck", "Zahl ein:\t", "1"},      {"radixprint", "soll:\n\n\t\t", "1"},
    {"radixstream", "soll:\n\n\t\t", "1"},
};

void expect_closing_pause(Process& process, const string& last_text) {
    ASSERT_TRUE(process.waits_after(cp850(last_text)));
    process.type("\n");
    ASSERT_TRUE(process.waits_after(cp850(last_text)));
    process.type("\n");
    EXPECT_EQ(process.result().status, 0);
}

TEST(Waiting, PromptsShowAndThePauseTakesTwoCharacters) {
    for (const auto& row : looping) {
        SCOPED_TRACE(row.program);
        Process process({bin + row.program});
        ASSERT_TRUE(process.waits_after(cp850(row.first_prompt)));
        process.type(row.one_pass + "\n");
        ASSERT_TRUE(process.waits_after(yes_or_no));
        process.type("n");
        expect_closing_pause(process, farewell);
    }
}

TEST(Waiting, LastTextWithoutLineEndShowsDuringThePause) {
    Process redgreen({bin + "redgreen"});
    expect_closing_pause(redgreen, "\nGRÜN");

    Process charlookup({bin + "charlookup"});
    ASSERT_TRUE(charlookup.waits_after("Zeichen ein:\t"));
    charlookup.type("A");
    expect_closing_pause(charlookup, "Char-Zeichen:    A");
}

TEST(Waiting, HintShowsBeforeAnotherLineIsTyped) {
    Process process({bin + "padprint"});
    process.type("x\n");
    EXPECT_TRUE(process.waits_after(cp850(real_hint) + "Zahl 1:\t"));
}

TEST(Waiting, EndOfInputDoesNotRepeatAnEarlierYes) {
    for (const auto& row : looping) {
        SCOPED_TRACE(row.program);
        const Result result = run({bin + row.program}, row.one_pass + " j " + row.one_pass);
        EXPECT_TRUE(result.output.ends_with(yes_or_no + cp850(farewell)));
        EXPECT_EQ(result.status, 0);
    }
}

} // namespace
