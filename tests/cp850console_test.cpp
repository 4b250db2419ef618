/*
 * Runs other programs behind cp850console, which turns typed UTF-8 into code page 850 and their
 * output back into UTF-8. Most tests use run with a complete input; the first and last drive a
 * Process step by step, because they depend on what happens while the program is still waiting.
 */
#include "tests/fixture.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <sstream>

using std::string;

namespace {

const string cp850console = BUILD_DIR "/cp850console";

TEST(Cp850Console, TranslatesADialogAsItGoes) {
    Process process({cp850console, bin + "charlookup"});
    ASSERT_TRUE(process.waits_after("gewünschte ASCII-Zeichen ein:\t"));

    // The two bytes of "ü", one at a time.
    process.type("\xC3");
    // Half a character must be held back: nothing new may appear, not even a question mark.
    ASSERT_TRUE(process.waits_after("ein:\t"));
    process.type("\xBC\n");
    ASSERT_TRUE(process.waits_after("129\nHex-Zahl:       81\nChar-Zeichen:    ü"));

    // It has to end although its input stays open.
    process.type("\n");
    EXPECT_EQ(process.result().status, 0);
}

TEST(Cp850Console, TranslatesEveryCodeBothWays) {
    string codes;
    string octal_escapes;
    for (int code = 0; code <= 255; ++code) {
        codes += static_cast<char>(code);
        // The printf command turns the escapes back into bytes, because an argument cannot hold a
        // NUL. Each escape ends at the next backslash, so short ones need no padding.
        octal_escapes += (std::ostringstream() << '\\' << std::oct << code).str();
    }
    const string utf8 = run({"iconv", "-f", "CP850", "-t", "UTF-8"}, codes).output;
    EXPECT_EQ(run({cp850console, "printf", octal_escapes}, "").output, utf8);
    EXPECT_EQ(run({cp850console, "cat"}, utf8).output, utf8);
}

TEST(Cp850Console, ReplacesWhatItCannotTranslate) {
    const struct {
        string name;
        string typed;
        string received;
    } cases[] = {
        {"not in the code page", "1€2😀3", "1?2?3"},
        {"stray bytes", "\x80x\xFFy", "?x?y"},
        {"cut off by the next character", "\xE2\x82ü\xC3\n", "?ü?\n"},
        {"cut off by the end of input", "x\xC3", "x?"},
        {"overlong line end", "\xC0\x8A", "?"},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(run({cp850console, "cat"}, row.typed).output, row.received) << row.name;
    }
}

TEST(Cp850Console, ReturnsTheExitStatus) {
    EXPECT_EQ(run({cp850console, bin + "radixprint"}, "").status, 1);
    EXPECT_EQ(run({cp850console, "sh", "-c", "kill -KILL $$"}, "").status, 128 + SIGKILL);

    const Result missing = run({cp850console, bin + "missing"}, "");
    EXPECT_EQ(missing.status, 127);
    EXPECT_NE(missing.errors, "");
}

TEST(Cp850Console, SurvivesMegabytes) {
    string input;
    while (input.size() < 2'000'000) {
        input += "Größe ░\n";
    }
    // The input exceeds what a pipe holds, so both directions have to move at once. EXPECT_TRUE
    // keeps a failure from printing megabytes.
    EXPECT_TRUE(run({cp850console, "cat"}, input).output == input);

    const Result unread = run({cp850console, "sh", "-c", "exec <&-; sleep 0.2; echo late"}, input);
    EXPECT_EQ(unread.output, "late\n");
    EXPECT_EQ(unread.status, 0);
}

TEST(Cp850Console, CtrlCEndsBothProcesses) {
    // The program shares the pipe that result waits on, and it does not end with its input.
    Process process({"sh", "-c", "exec \"$0\" sh -c 'echo up; exec sleep 100' 3>&1", cp850console});
    ASSERT_TRUE(process.waits_after("up\n"));
    process.press_ctrl_c();
    // The sleep outlasts the time limit, so a surviving program makes result throw. The negative
    // status demands death by the signal itself, not an exit code.
    EXPECT_EQ(process.result().status, -SIGINT);
}

} // namespace
