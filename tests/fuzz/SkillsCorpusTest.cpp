#include <gtest/gtest.h>

#include "engine/io/TempDirectory.h"
#include "tests/fuzz/Corpus.h"
#include "tests/fuzz/SkillsContentFuzz.h"

namespace {

// Every input of the skill table's corpus, through the fuzz entry: no crash, and the same
// faults when read twice.
TEST(SkillsCorpus, EveryInputLoadsSoundlyAndTheSameTwice) {
    Engine::Testing::TempDirectory dir;
    const auto inputs = Korvex::Fuzz::CorpusInputs("skills");
    for (const auto& [name, bytes] : inputs) {
        const std::string first =
            Korvex::Fuzz::SkillsContent(bytes.data(), bytes.size(), dir.Path());
        const std::string second =
            Korvex::Fuzz::SkillsContent(bytes.data(), bytes.size(), dir.Path());
        EXPECT_EQ(first, second) << name;
        if (name == "shipped.json") {
            EXPECT_EQ(first, "");
        } else {
            EXPECT_NE(first, "") << name;
        }
    }
    EXPECT_GE(inputs.size(), 2u);
}

}  // namespace
