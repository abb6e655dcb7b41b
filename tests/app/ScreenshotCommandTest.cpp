/*
 * Runs the built game as a child process with --screenshot and judges it from outside, by its exit
 * status, its printed text and the files it leaves on disk. Each test works in a temporary
 * directory of its own, so pictures and leftovers cannot mix between tests. The failing cases tell
 * two statuses apart: 2 when the request itself cannot be used, such as an absent font or an
 * unknown scene state, and 1 when the run could not deliver the picture asked for.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "app/ProgramRun.h"
#include "engine/backend/sdl/RgbaImage.h"
#include "engine/io/FileText.h"
#include "engine/io/TempDirectory.h"

namespace {

using Lanehold::Testing::ProgramRun;

// Without any display: the screenshot must not need one.
ProgramRun RunWithoutDisplay(const std::string& args) {
    // Standard error is captured because the failing cases search run.output for the message that
    // explains the status.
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
    // The centre of a 270x480 picture. Green must beat both red and blue, which a black, white or
    // grey picture fails because its channels are equal; no exact colour is pinned, so small
    // changes of shading pass.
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
    // Stopping on the font must come before any picture is written, so the asked path stays empty.
    EXPECT_FALSE(std::filesystem::exists(dir / "shot.png"));
}

TEST(ScreenshotCommand, AnUnwritablePathFailsAndSaysWhere) {
    Engine::Testing::TempDirectory dir;
    // Nothing creates missing-dir, so the picture has no parent folder; the run has to report that
    // with the full path and not end with status 0.
    const std::string target = (dir / "missing-dir" / "shot.png").string();
    const ProgramRun run =
        RunWithoutDisplay("--screenshot " + target + " --data-dir " + (dir / "data").string());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find(target), std::string::npos) << run.output;
}

// A picture that cannot be written in full is a failure, never an empty or short PNG with
// status 0: a full device, a folder in the way, a file size limit reached amid the write.
TEST(ScreenshotCommand, APictureThatCannotBeWrittenWholeFailsAndLeavesNothingHalfWritten) {
    Engine::Testing::TempDirectory dir;
    const std::string data = " --data-dir " + (dir / "data").string();
    {
        // On Linux /dev/full opens normally and fails each write with ENOSPC, so this case reaches
        // the error at writing and not at opening.
        const ProgramRun run = RunWithoutDisplay("--screenshot /dev/full" + data);
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_NE(run.output.find("cannot write /dev/full: No space left on device"),
                  std::string::npos)
            << run.output;
    }
    {
        std::filesystem::create_directory(dir / "folder.png");
        const ProgramRun run =
            RunWithoutDisplay("--screenshot " + (dir / "folder.png").string() + data);
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_NE(run.output.find("folder.png: it is a directory"), std::string::npos)
            << run.output;
    }
    {
        // An earlier picture stays whole when the new one cannot be written to the end.
        const std::filesystem::path shot = dir / "shot.png";
        // The earlier picture is made small, 90 pixels wide, so that its width and file size
        // identify it after the second run, which asks for no size.
        ASSERT_EQ(
            RunWithoutDisplay("--screenshot " + shot.string() + " --size 90x160" + data).status, 0);
        const auto before = std::filesystem::file_size(shot);
        // Calls RunProgram directly because RunWithoutDisplay takes no shell prefix. The limit of
        // 8 blocks is a few kilobytes. Ignoring XFSZ matters: the signal would otherwise kill the
        // game at the limit, while ignored, which child processes inherit, the write fails with
        // "File too large" and the game can report it.
        const ProgramRun run = Lanehold::Testing::RunProgram(
            "--screenshot " + shot.string() + data, Lanehold::Testing::Stderr::Captured,
            Lanehold::Testing::Display::Inherited, "trap '' XFSZ; ulimit -f 8; ");
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_NE(run.output.find("File too large"), std::string::npos) << run.output;
        EXPECT_EQ(std::filesystem::file_size(shot), before);
        Engine::RgbaImage picture;
        std::string error;
        EXPECT_TRUE(Engine::ReadPng(shot, picture, error)) << error;
        EXPECT_EQ(picture.width, 90);
        // A temporary file left beside the target would show here by the .tmp- in its name; the
        // listing covers this folder only, not the data folder below it.
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
            EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos)
                << entry.path();
        }
    }
}

}  // namespace

namespace {

// A healthy run tells standard error nothing: its log, the game's progress traces included
// ("First", "Start Spawning Enemies"), goes to standard output.
TEST(ScreenshotCommand, AHealthyRunKeepsItsLogOffStandardError) {
    Engine::Testing::TempDirectory dir;
    // Goes through the shell by hand because the two streams must land in separate files.
    // Unsetting both display variables does here what Display::Removed does for the other runs.
    const std::string command =
        "env -u DISPLAY -u WAYLAND_DISPLAY " LANEHOLD_BINARY " --screenshot " +
        (dir / "shot.png").string() + " --frames " +
        std::to_string(Lanehold::Testing::kFramesPastLoading) + " --size 270x480 >" +
        (dir / "out.txt").string() + " 2>" + (dir / "err.txt").string();
    ASSERT_EQ(std::system(command.c_str()), 0);
    // Finding the trace on standard output gives the next check its meaning: an empty standard
    // error could otherwise come from a run that logged nothing at all.
    EXPECT_NE(Engine::Testing::ReadWholeFile(dir / "out.txt").find("Start Spawning Enemies"),
              std::string::npos);
    EXPECT_EQ(Engine::Testing::ReadWholeFile(dir / "err.txt"), "");
}

}  // namespace

namespace {

// The look book's runs: a screenshot driven to one named screen.
TEST(ScreenshotCommand, ASceneStateIsReachedAndPicturedOrTheRunSaysWhyNot) {
    Engine::Testing::TempDirectory dir;
    const std::filesystem::path shot = dir / "shop.png";
    // The shop: a save of its own, the menu, the shop button.
    const ProgramRun run =
        RunWithoutDisplay("--screenshot " + shot.string() + " --size 270x480 --scene-state shop");
    ASSERT_EQ(run.status, 0) << run.output;
    Engine::RgbaImage picture;
    std::string error;
    ASSERT_TRUE(Engine::ReadPng(shot, picture, error)) << error;
    EXPECT_EQ(picture.width, 270);

    struct Case {
        const char* args;
        int status;
        // A part of the expected message; the rest of the output is free to change.
        const char* says;
    };
    // "@" stands for the test's folder.
    const Case cases[] = {
        {"--screenshot @x.png --scene-state nowhere", 2, "no state nowhere; there are loading,"},
        {"--headless --scene-state shop", 2, "--scene-state goes with --screenshot"},
        {"--screenshot @x.png --scene-state shop --autoplay", 2, "--scene-state goes with"},
        {"--screenshot @x.png --scene-state", 2, "--scene-state needs a name"},
        // Too few frames to get there: the picture is not claimed to be of it.
        {"--screenshot @y.png --scene-state win --frames 60", 1, "not reached within the frames"},
    };
    for (const Case& c : cases) {
        std::string args = c.args;
        // Joining an empty name leaves a separator at the end, so "@x.png" becomes x.png inside
        // the folder and not a sibling whose name starts with the folder's. Only the first "@" is
        // replaced, and a case without one runs as it stands.
        if (const size_t at = args.find('@'); at != std::string::npos) {
            args.replace(at, 1, (dir / "").string());
        }
        const ProgramRun wrong = RunWithoutDisplay(args);
        EXPECT_EQ(wrong.status, c.status) << c.args << "\n" << wrong.output;
        EXPECT_NE(wrong.output.find(c.says), std::string::npos) << c.args << "\n" << wrong.output;
    }
    // Listing the states is a request of its own: it succeeds without --screenshot, unlike a
    // state's name given to a headless run above.
    const ProgramRun list = RunWithoutDisplay("--scene-state list");
    EXPECT_EQ(list.status, 0);
    EXPECT_NE(list.output.find("settings-pause"), std::string::npos) << list.output;
}

}  // namespace
