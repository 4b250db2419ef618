/*
 * Feeds random bytes to the programs that repeat their dialog and accepts two endings: status 0
 * with the farewell, or status 1 with the message about the early end. A hang is caught by the
 * time limit of Process.
 */
#include "tests/fixture.hpp"

#include <gtest/gtest.h>

#include <random>

using std::string;

namespace {

const string looping_programs[] = {"bodyindex",    "shapearea",  "dollarcalc",
                                   "padprint",     "rangecheck", "oddtriple",
                                   "capitalcheck", "radixprint", "radixstream"};

TEST(RandomInput, EndsInFarewellOrInTheEarlyEnd) {
    // Bytes drawn from all 256 seldom form a number, so half the runs draw from those that do.
    const string likely = string("0123456789+-.eE \r\njjjmwrdk\xFF") + '\0';
    // The fixed seed gives the same inputs in each run, so a failure can be repeated.
    std::mt19937 random(1);
    for (const string& program : looping_programs) {
        for (int round = 0; round < 40; ++round) {
            string input(random() % 400, ' ');
            for (char& byte : input) {
                byte =
                    round % 2 == 0 ? static_cast<char>(random()) : likely[random() % likely.size()];
            }
            SCOPED_TRACE(program + " < " + testing::PrintToString(input));
            const Result result = run({bin + program}, input);
            ASSERT_TRUE(result.status == 0 || result.status == 1) << result.status;
            // ended_early has no umlauts and needs no conversion.
            ASSERT_TRUE(
                result.output.ends_with(result.status == 0 ? cp850(farewell) : ended_early));
            ASSERT_EQ(result.errors, "");
        }
    }
}

} // namespace
