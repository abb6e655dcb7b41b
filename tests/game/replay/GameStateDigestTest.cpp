/*
 * Checks the wording Describe gives for digest codes, and that a code of no known shape, such as
 * e1x2p or zz, comes back unchanged instead of failing.
 */
#include "game/replay/GameStateDigest.h"

#include <gtest/gtest.h>

namespace {

TEST(GameStateDigest, CodesAreToldInWords) {
    const std::pair<const char*, const char*> cases[] = {
        {"e17p", "enemy 17 position"}, {"e0h", "enemy 0 health"}, {"h2p", "hero 2 position"},
        {"stats", "player stats"},     {"coins", "stored coins"}, {"random", "random source"},
        {"enemies", "enemy count"},    {"e1x2p", "e1x2p"},        {"zz", "zz"},
    };
    for (const auto& [code, words] : cases) {
        EXPECT_EQ(Lanehold::GameStateDigest::Describe(code), words);
    }
}

}  // namespace
