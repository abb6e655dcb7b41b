#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include "engine/backend/sdl/RgbaImage.h"
#include "engine/io/TempDirectory.h"

namespace {

struct GameRun {
    int status = -1;
    std::string output;
};

// Without any display: the screenshot must not need one.
GameRun RunWithoutDisplay(const std::string& args) {
    GameRun r;
    const std::string command =
        "env -u DISPLAY -u WAYLAND_DISPLAY " + std::string(LANEHOLD_BINARY) + " " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        return r;
    }
    std::array<char, 4096> buffer{};
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        r.output.append(buffer.data(), n);
    }
    const int raw = pclose(pipe);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

TEST(ScreenshotCommand, WritesAPictureOfTheSceneAtTheAskedSizeWithoutADisplay) {
    Engine::Testing::TempDirectory dir;
    const std::filesystem::path shot = dir / "shot.png";
    const GameRun run =
        RunWithoutDisplay("--screenshot " + shot.string() +
                          " --frames 5 --size 270x480 --data-dir " + (dir / "data").string());
    ASSERT_EQ(run.status, 0) << run.output;
    Engine::RgbaImage picture;
    std::string error;
    ASSERT_TRUE(Engine::ReadPng(shot, picture, error)) << error;
    EXPECT_EQ(picture.width, 270);
    EXPECT_EQ(picture.height, 480);
    const glm::u8vec4 lane = picture.At(135, 240);
    EXPECT_GT(lane.g, lane.r);
    EXPECT_GT(lane.g, lane.b);
}

TEST(ScreenshotCommand, AMissingFontStopsWithAMessageNamingIt) {
    Engine::Testing::TempDirectory dir;
    const GameRun run =
        RunWithoutDisplay("--screenshot " + (dir / "shot.png").string() +
                          " --font /no/such/font.ttf --data-dir " + (dir / "data").string());
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("/no/such/font.ttf"), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(dir / "shot.png"));
}

TEST(ScreenshotCommand, AnUnwritablePathFailsAndSaysWhere) {
    Engine::Testing::TempDirectory dir;
    const std::string target = (dir / "missing-dir" / "shot.png").string();
    const GameRun run =
        RunWithoutDisplay("--screenshot " + target + " --data-dir " + (dir / "data").string());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find(target), std::string::npos) << run.output;
}

}  // namespace
