#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/io/TempDirectory.h"
#include "tests/fuzz/SkillsContentFuzz.h"

namespace {

// Every input of the skill table's corpus, through the fuzz entry: no crash, and the same
// faults when read twice.
TEST(SkillsCorpus, EveryInputLoadsSoundlyAndTheSameTwice) {
    const std::filesystem::path corpus =
        std::filesystem::path(LANEHOLD_CONTENT_DIR).parent_path() / "tests/fuzz/corpus/skills";
    ASSERT_TRUE(std::filesystem::is_directory(corpus)) << corpus;
    Engine::Testing::TempDirectory dir;
    int inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
        const std::string first =
            Korvex::Fuzz::SkillsContent(bytes.data(), bytes.size(), dir.Path());
        const std::string second =
            Korvex::Fuzz::SkillsContent(bytes.data(), bytes.size(), dir.Path());
        EXPECT_EQ(first, second) << entry.path().filename();
        if (entry.path().filename() == "shipped.json") {
            EXPECT_EQ(first, "");
        } else {
            EXPECT_NE(first, "") << entry.path().filename();
        }
        ++inputs;
    }
    EXPECT_GE(inputs, 2);
}

}  // namespace
