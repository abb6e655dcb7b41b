#include <gtest/gtest.h>

#include "ProcessTest.h"
#include "engine/io/TempDirectory.h"
#include "tests/fuzz/Corpus.h"
#include "tests/fuzz/SoundsContentFuzz.h"

namespace {

struct SoundsCorpus : ProcessTest {};

// Every input of the sound table's corpus, through the fuzz entry: no crash, nothing broken
// kept, and the same faults when read twice.
TEST_F(SoundsCorpus, EveryInputLoadsSoundlyAndTheSameTwice) {
    Engine::Testing::TempDirectory dir;
    const auto inputs = Korvex::Fuzz::CorpusInputs("sounds");
    for (const auto& [name, bytes] : inputs) {
        const std::string first =
            Korvex::Fuzz::SoundsContent(bytes.data(), bytes.size(), dir.Path());
        const std::string second =
            Korvex::Fuzz::SoundsContent(bytes.data(), bytes.size(), dir.Path());
        EXPECT_EQ(first, second) << name;
        EXPECT_EQ(first.find("kept a broken entry"), std::string::npos) << first;
        if (name == "shipped.json") {
            EXPECT_EQ(first, "");
        } else {
            EXPECT_NE(first, "") << name;
        }
    }
    EXPECT_GE(inputs.size(), 4u);
}

}  // namespace
