#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "app/ProgramRun.h"
#include "engine/backend/sdl/RgbaImage.h"
#include "engine/io/TempDirectory.h"

namespace {

using Lanehold::Testing::ProgramRun;

ProgramRun RunGame(const std::string& args) {
    return Lanehold::Testing::RunWindowProgram(args);
}

bool UnderCi() {
    const char* ci = std::getenv("CI");
    return ci && std::string(ci) == "true";
}

constexpr int kNoDisplayStatus = 3;

std::string ReadFile(const std::filesystem::path& file) {
    std::string text;
    if (std::FILE* f = std::fopen(file.c_str(), "r")) {
        char buffer[4096];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) {
            text.append(buffer, n);
        }
        std::fclose(f);
    }
    return text;
}

// Whether a window can be tested here; a message for the skip when not.
bool NoWindowHere(std::string& why) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        why =
            "no X display (DISPLAY is not set); scripts/test runs the tests under Xvfb when it "
            "is installed";
        return true;
    }
    return false;
}

// The game opens a real window on the X display, plays past its loading screen and writes what
// the window shows; the picture must show the scene, not an empty window.
TEST(Window, TheGameDrawsItsSceneInARealWindow) {
    std::string why;
    if (NoWindowHere(why)) {
        if (UnderCi()) {
            FAIL() << "CI=true but " << why;
        }
        GTEST_SKIP() << why;
    }
    const char* display = std::getenv("DISPLAY");
    Engine::Testing::TempDirectory dir;
    const std::filesystem::path shot = dir / "window.png";
    const ProgramRun run = RunGame("--window-screenshot " + shot.string() + " --frames " +
                                   std::to_string(Lanehold::Testing::kFramesPastLoading) +
                                   " --data-dir " + (dir / "data").string());
    if (run.status == kNoDisplayStatus && !UnderCi()) {
        GTEST_SKIP() << "no X server answers on DISPLAY=" << display << ": " << run.output;
    }
    ASSERT_EQ(run.status, 0) << run.output;

    Engine::RgbaImage picture;
    std::string error;
    ASSERT_TRUE(Engine::ReadPng(shot, picture, error)) << error;
    EXPECT_EQ(picture.width, 540);
    EXPECT_EQ(picture.height, 960);
    std::map<uint32_t, int> colours;
    for (int y = 0; y < picture.height; y += 2) {
        for (int x = 0; x < picture.width; x += 2) {
            const glm::u8vec4 c = picture.At(x, y);
            ++colours[(uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b];
        }
    }
    int most = 0;
    for (const auto& [colour, count] : colours) {
        most = std::max(most, count);
    }
    const int samples = (picture.width / 2) * (picture.height / 2);
    EXPECT_GE(colours.size(), 8u) << "hardly any colours: the window looks blank";
    EXPECT_LT(most, samples * 6 / 10) << "one colour covers most of the window";
    // The lane runs up the middle of the portrait picture.
    const glm::u8vec4 middle = picture.At(270, 480);
    EXPECT_GT(middle.g, middle.r);
    EXPECT_GT(middle.g, middle.b);
}

// A window run logs everything to lanehold.log in its data dir, keeps the run before, and
// tells the terminal only of warnings and errors that are not the game's progress traces.
TEST(Window, ARunLogsToItsDataDirAndTheTerminalHearsOnlyWhatIsWrong) {
    std::string why;
    if (NoWindowHere(why)) {
        if (UnderCi()) {
            FAIL() << "CI=true but " << why;
        }
        GTEST_SKIP() << why;
    }
    Engine::Testing::TempDirectory dir;
    const std::string args = "--window-screenshot " + (dir / "w.png").string() + " --frames " +
                             std::to_string(Lanehold::Testing::kFramesPastLoading) +
                             " --data-dir " + (dir / "data").string();
    ProgramRun run = RunGame(args);
    if (run.status == kNoDisplayStatus && !UnderCi()) {
        GTEST_SKIP() << run.output;
    }
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string log = ReadFile(dir / "data" / "lanehold.log");
    EXPECT_NE(log.find("[info] Game scene loaded\n"), std::string::npos) << log;
    EXPECT_NE(log.find("[error] First\n"), std::string::npos) << log;
    EXPECT_NE(log.find("[error] Start Spawning Enemies\n"), std::string::npos) << log;
    EXPECT_EQ(run.output.find("Game scene loaded"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("First"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Start Spawning Enemies"), std::string::npos) << run.output;

    run = RunGame(args);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(ReadFile(dir / "data" / "lanehold.log.1").find("[error] First\n"), std::string::npos);
    // The second run is a returning player's: no "First" in its own log.
    EXPECT_EQ(ReadFile(dir / "data" / "lanehold.log").find("First"), std::string::npos);
}

}  // namespace
