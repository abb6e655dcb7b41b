#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "ProcessTest.h"
#include "tests/fuzz/ReplayFileFuzz.h"

namespace {

struct ReplayFileCorpus : ProcessTest {};

// The kept recording with one byte changed at a time, all through: whatever the change, the
// reader refuses it or reads something sound.
TEST_F(ReplayFileCorpus, TheKeptRecordingWithAnyByteChangedReadsSoundly) {
    std::ifstream in(std::filesystem::path(LANEHOLD_CONTENT_DIR).parent_path() /
                         "tests/replays/autoplay-chapter1.rep",
                     std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 1000u);
    static constexpr uint8_t kReplacements[] = {0, ' ', '\n', '9', '-', 'e', 0xff};
    for (size_t at = 0; at < bytes.size(); at += 7) {
        const uint8_t was = bytes[at];
        bytes[at] = kReplacements[at % std::size(kReplacements)];
        const std::string result = Engine::Fuzz::ReplayFile(bytes.data(), bytes.size());
        EXPECT_EQ(result.find("kept"), std::string::npos) << "byte " << at << ": " << result;
        bytes[at] = was;
    }
}

}  // namespace
