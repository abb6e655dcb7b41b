/*
 * Reads one corpus folder into memory as pairs of file name and bytes, in whatever order the
 * directory iterator yields them.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace Korvex::Fuzz {

// Every input of tests/fuzz/corpus/<name>: its file name and its bytes.
inline std::vector<std::pair<std::string, std::vector<uint8_t>>> CorpusInputs(const char* name) {
    const std::filesystem::path corpus =
        std::filesystem::path(LANEHOLD_CONTENT_DIR).parent_path() / "tests/fuzz/corpus" / name;
    // EXPECT rather than ASSERT, which can't be used in a function that returns a value. A missing
    // folder fails the test, then the error code keeps the iterator from throwing and the list
    // comes back empty.
    EXPECT_TRUE(std::filesystem::is_directory(corpus)) << corpus;
    std::vector<std::pair<std::string, std::vector<uint8_t>>> inputs;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(corpus, ec)) {
        std::ifstream in(entry.path(), std::ios::binary);
        inputs.emplace_back(entry.path().filename().string(),
                            std::vector<uint8_t>((std::istreambuf_iterator<char>(in)),
                                                 std::istreambuf_iterator<char>()));
    }
    return inputs;
}

}  // namespace Korvex::Fuzz
