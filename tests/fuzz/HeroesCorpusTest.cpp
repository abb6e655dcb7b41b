#include <gtest/gtest.h>

#include "tests/fuzz/CorpusReplay.h"
#include "tests/fuzz/HeroesContentFuzz.h"

namespace {

// Every input of the hero table's corpus, through the fuzz entry: no crash, and the same faults
// when read twice.
TEST(HeroesCorpus, EveryInputLoadsSoundlyAndTheSameTwice) {
    Korvex::Fuzz::ReplayCorpus("heroes", &Korvex::Fuzz::HeroesContent);
}

}  // namespace
