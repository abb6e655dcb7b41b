#include <gtest/gtest.h>

#include <string>

#include "app/ProgramRun.h"
#include "engine/backend/sdl/RgbaImage.h"
#include "engine/io/TempDirectory.h"

namespace {

using Lanehold::Testing::ProgramRun;

// Without any display: the screenshot must not need one.
ProgramRun RunWithoutDisplay(const std::string& args) {
    return Lanehold::Testing::RunProgram(args, Lanehold::Testing::Stderr::Captured,
                                         Lanehold::Testing::Display::Removed);
}

TEST(ScreenshotCommand, WritesAPictureOfTheSceneAtTheAskedSizeWithoutADisplay) {
    Engine::Testing::TempDirectory dir;
    const std::filesystem::path shot = dir / "shot.png";
    const ProgramRun run =
        RunWithoutDisplay("--screenshot " + shot.string() + " --frames " +
                          std::to_string(Lanehold::Testing::kFramesPastLoading) +
                          " --size 270x480 --data-dir " + (dir / "data").string());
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
    const ProgramRun run =
        RunWithoutDisplay("--screenshot " + (dir / "shot.png").string() +
                          " --font /no/such/font.ttf --data-dir " + (dir / "data").string());
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("/no/such/font.ttf"), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(dir / "shot.png"));
}

TEST(ScreenshotCommand, AnUnwritablePathFailsAndSaysWhere) {
    Engine::Testing::TempDirectory dir;
    const std::string target = (dir / "missing-dir" / "shot.png").string();
    const ProgramRun run =
        RunWithoutDisplay("--screenshot " + target + " --data-dir " + (dir / "data").string());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find(target), std::string::npos) << run.output;
}

}  // namespace
