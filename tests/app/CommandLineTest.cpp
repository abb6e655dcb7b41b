#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/io/TempDirectory.h"

namespace {

struct Run {
    int status = -1;
    std::string out;
};

Run RunLanehold(const std::string& args) {
    Run r;
    const std::string command = std::string(LANEHOLD_BINARY) + " " + args + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        return r;
    }
    std::array<char, 4096> buffer{};
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        r.out.append(buffer.data(), n);
    }
    const int raw = pclose(pipe);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

TEST(CommandLine, HeadlessRunsWithTheSameSeedPrintTheSameBytes) {
    Engine::Testing::TempDirectory a, b;
    const Run first = RunLanehold("--headless --seconds 20 --seed 5 --data-dir " + a.Path().string());
    const Run second = RunLanehold("--headless --seconds 20 --seed 5 --data-dir " + b.Path().string());
    ASSERT_EQ(first.status, 0) << first.out;
    EXPECT_EQ(first.out, second.out);
    const std::string last = first.out.substr(first.out.rfind("frames="));
    EXPECT_EQ(last, "frames=1200 game_seconds=20.000\n");
}

TEST(CommandLine, UnknownOptionIsAUsageErrorWithStatusTwo) {
    EXPECT_EQ(RunLanehold("--no-such-option").status, 2);
    EXPECT_EQ(RunLanehold("--seconds").status, 2);
}

}  // namespace
