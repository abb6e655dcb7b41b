/*
 * Runs a table of log lines through ProgressLines::Matches and checks that progress traces are
 * told apart from faults.
 */
#include "game/ProgressLines.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgressLines, TheGamesProgressTracesAndNothingElse) {
    struct Case {
        const char* line;
        bool trace;
    };
    // Some rows pin the edges of the match: "level3" is a trace but "level" without a number is
    // not, and "2" is one but "22" is not.
    const Case cases[] = {
        {"First", true},
        {"Start Spawning Enemies", true},
        {"HP 120 : ATK: 35", true},
        {"level3", true},
        {"2", true},
        {"MergeItems", true},
        {"OnRemoveFromSlot 110203", true},
        {"iD: Archer", true},
        // Real faults, even when they start alike.
        {"First run failed", false},
        {"HP bar missing", false},
        {"level", false},
        {"levels.json: levels[0]: must not be empty", false},
        {"22", false},
        {"Stat type not found: Heal", false},
        {"[Enemies Database] Enemy of type Boss is not found!", false},
        {"Failed to load icon at icons/x.png", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Lanehold::ProgressLines::Matches(c.line), c.trace) << c.line;
    }
}

}  // namespace
