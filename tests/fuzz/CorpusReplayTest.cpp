#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/TempDirectory.h"
#include "tests/fuzz/FuzzTargets.h"

namespace Korvex::Fuzz {

void PrintTo(const Target& target, std::ostream* out) {
    *out << target.name;
}

}  // namespace Korvex::Fuzz

namespace {

using Korvex::Fuzz::Target;

std::filesystem::path CorpusRoot() {
    return std::filesystem::path(LANEHOLD_CONTENT_DIR).parent_path() / "tests/fuzz/corpus";
}

// What libFuzzer names the inputs it stopped on; they need only read soundly.
bool Found(const std::string& name) {
    for (const char* prefix : {"crash-", "timeout-", "oom-", "slow-unit-", "leak-"}) {
        if (name.starts_with(prefix)) {
            return true;
        }
    }
    return false;
}

struct CorpusReplay : ::testing::TestWithParam<Target> {};

// Every input of the target's corpus through its fuzz entry, twice: nothing unsound, the same
// faults both times; "shipped.json" and inputs named "good-..." read without a fault, every
// other seed with one.
TEST_P(CorpusReplay, EveryInputReadsSoundlyAndTheSameTwice) {
    const Target& target = GetParam();
    const std::filesystem::path corpus = CorpusRoot() / target.name;
    ASSERT_TRUE(std::filesystem::is_directory(corpus)) << corpus;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    Engine::LogCapture quiet;
    Engine::Testing::TempDirectory dir;
    for (const auto& file : files) {
        const std::string name = file.filename().string();
        const std::string bytes = Korvex::Fuzz::ReadBytes(file);
        const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
        try {
            const std::string first = target.entry(data, bytes.size(), dir.Path());
            const std::string second = target.entry(data, bytes.size(), dir.Path());
            EXPECT_EQ(first, second) << name;
            if (name == "shipped.json" || name.starts_with("good-")) {
                EXPECT_EQ(first, "") << name;
            } else if (!Found(name)) {
                EXPECT_NE(first, "") << name << " is a seed that should have a fault";
            }
        } catch (const Korvex::Fuzz::Unsound& e) {
            ADD_FAILURE() << name << ": " << e.what();
        }
    }
    EXPECT_GE(files.size(), 2u) << corpus;
}

INSTANTIATE_TEST_SUITE_P(Fuzz, CorpusReplay, ::testing::ValuesIn(Korvex::Fuzz::kTargets),
                         [](const ::testing::TestParamInfo<Target>& info) {
                             return std::string(info.param.name);
                         });

// A corpus folder without a target would never be replayed.
TEST(CorpusFolders, EachHasATarget) {
    for (const auto& entry : std::filesystem::directory_iterator(CorpusRoot())) {
        EXPECT_NE(Korvex::Fuzz::FindTarget(entry.path().filename().string()), nullptr)
            << entry.path();
    }
}

}  // namespace
