#pragma once
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/io/TempDirectory.h"

namespace Korvex::Fuzz {

// Every input of tests/fuzz/corpus/<name> through a fuzz entry (bytes, size, a scratch folder ->
// the faults as text): no crash, and the same faults when read twice; shipped.json, a copy of
// the shipped file, reads without a fault and every other input with one.
template <class Entry>
void ReplayCorpus(const char* name, Entry&& entry) {
    const std::filesystem::path corpus =
        std::filesystem::path(LANEHOLD_CONTENT_DIR).parent_path() / "tests/fuzz/corpus" / name;
    ASSERT_TRUE(std::filesystem::is_directory(corpus)) << corpus;
    Engine::Testing::TempDirectory dir;
    int inputs = 0;
    for (const auto& file : std::filesystem::directory_iterator(corpus)) {
        std::ifstream in(file.path(), std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
        const std::string first = entry(bytes.data(), bytes.size(), dir.Path());
        const std::string second = entry(bytes.data(), bytes.size(), dir.Path());
        EXPECT_EQ(first, second) << file.path().filename();
        if (file.path().filename() == "shipped.json") {
            EXPECT_EQ(first, "");
        } else {
            EXPECT_NE(first, "") << file.path().filename();
        }
        ++inputs;
    }
    EXPECT_GE(inputs, 2);
}

}  // namespace Korvex::Fuzz
