#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "ProcessTest.h"
#include "engine/io/TempDirectory.h"
#include "tests/fuzz/SoundsContentFuzz.h"

namespace {

struct SoundsCorpus : ProcessTest {};

// Every input of the sound table's corpus, through the fuzz entry: no crash, nothing broken
// kept, and the same faults when read twice.
TEST_F(SoundsCorpus, EveryInputLoadsSoundlyAndTheSameTwice) {
    const std::filesystem::path corpus =
        std::filesystem::path(LANEHOLD_CONTENT_DIR).parent_path() / "tests/fuzz/corpus/sounds";
    ASSERT_TRUE(std::filesystem::is_directory(corpus)) << corpus;
    Engine::Testing::TempDirectory dir;
    int inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
        const std::string first =
            Korvex::Fuzz::SoundsContent(bytes.data(), bytes.size(), dir.Path());
        const std::string second =
            Korvex::Fuzz::SoundsContent(bytes.data(), bytes.size(), dir.Path());
        EXPECT_EQ(first, second) << entry.path().filename();
        EXPECT_EQ(first.find("kept a broken entry"), std::string::npos) << first;
        if (entry.path().filename() == "shipped.json") {
            EXPECT_EQ(first, "");
        } else {
            EXPECT_NE(first, "") << entry.path().filename();
        }
        ++inputs;
    }
    EXPECT_GE(inputs, 4);
}

}  // namespace
