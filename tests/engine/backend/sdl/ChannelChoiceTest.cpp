/*
 * Runs ChooseChannel over a table of channel states and compares the index it returns, -1 when no
 * channel may be taken.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/backend/sdl/ChannelChoice.h"

namespace {

using Engine::SdlDetail::ChannelUse;
using Engine::SdlDetail::ChooseChannel;

TEST(ChannelChoice, AFreeChannelFirstThenTheOldestOneShotNeverAVoiceThatPlaysOn) {
    struct Case {
        const char* what;
        std::vector<ChannelUse> channels;
        int expected;
    };
    // In the second case the last fields are 5, 1, 2 and 9; the 1 belongs to a channel that plays
    // on, so index 2 wins.
    const Case cases[] = {
        {"the first free channel", {{7, false, 1}, {0, false, 0}, {0, false, 0}}, 1},
        {"all busy: the one-shot started first",
         {{1, true, 5}, {2, false, 1}, {3, true, 2}, {4, true, 9}},
         2},
        {"the music's channel is never taken", {{1, false, 1}, {2, true, 8}}, 1},
        {"every channel plays on: none", {{1, false, 1}, {2, false, 2}}, -1},
        {"no channels", {}, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChooseChannel(c.channels), c.expected) << c.what;
    }
}

}  // namespace
