#include <gtest/gtest.h>

#include "tests/fuzz/CorpusReplay.h"
#include "tests/fuzz/SkillsContentFuzz.h"

namespace {

// Every input of the skill table's corpus, through the fuzz entry: no crash, and the same
// faults when read twice.
TEST(SkillsCorpus, EveryInputLoadsSoundlyAndTheSameTwice) {
    Korvex::Fuzz::ReplayCorpus("skills", &Korvex::Fuzz::SkillsContent);
}

}  // namespace
