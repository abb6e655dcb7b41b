/*
 * Installs the build tree into a temporary prefix with CMake and compares the picture its program
 * draws, byte for byte, with the one from the build tree. The steps depend on their order: moving
 * the assets away spoils the installed copy, so that check comes last.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/ProgramRun.h"
#include "engine/io/FileText.h"
#include "engine/io/TempDirectory.h"

namespace {

namespace fs = std::filesystem;

using Engine::Testing::ReadWholeFile;

int Shell(const std::string& command) {
    const int raw = std::system(command.c_str());
    // A command ended by a signal gives -1, which matches neither the 0 nor the 2 expected below.
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// An installed copy, run from somewhere else, finds its content and pictures beside itself and
// draws what the build tree draws; moved without its assets it refuses to start.
TEST(Install, AnInstalledCopyRunFromElsewhereDrawsWhatTheBuildTreeDraws) {
    Engine::Testing::TempDirectory dir;
    const fs::path prefix = dir / "prefix";
    ASSERT_EQ(
        Shell(std::string(LANEHOLD_CMAKE_COMMAND) + " --install " LANEHOLD_BUILD_DIR " --prefix " +
              prefix.string() + " >/dev/null"),
        0);
    EXPECT_TRUE(fs::exists(prefix / "share/applications/lanehold.desktop"));
    EXPECT_TRUE(fs::exists(prefix / "share/icons/hicolor/256x256/apps/lanehold.png"));
    EXPECT_TRUE(fs::exists(prefix / "share/doc/lanehold/LICENSE"));

    const fs::path elsewhere = dir / "elsewhere";
    fs::create_directories(elsewhere);
    // The picture's name is relative, so each run writes into the folder it was started in and the
    // two do not overwrite each other. 400 frames are well past the loading screen, which
    // kFramesPastLoading puts at 200.
    const std::string shot = " --screenshot out.png --frames 400";
    ASSERT_EQ(Shell("cd " + elsewhere.string() + " && " + (prefix / "bin/lanehold").string() +
                    shot + " >/dev/null 2>&1"),
              0);
    ASSERT_EQ(
        Shell("cd " + dir.Path().string() + " && " LANEHOLD_BINARY + shot + " >/dev/null 2>&1"), 0);
    const std::string installed = ReadWholeFile(elsewhere / "out.png");
    // Without this, two unreadable or empty pictures could compare as equal.
    ASSERT_FALSE(installed.empty());
    EXPECT_TRUE(installed == ReadWholeFile(dir / "out.png"))
        << "the installed copy draws another picture";

    fs::rename(prefix / "share/lanehold/assets", dir / "assets-moved");
    // RunProgram starts only the build tree's program, so the installed one is run through Shell,
    // with its output collected in a file.
    const Lanehold::Testing::ProgramRun moved = [&] {
        Lanehold::Testing::ProgramRun run;
        const std::string out = (dir / "moved.txt").string();
        run.status = Shell("cd " + elsewhere.string() + " && " +
                           (prefix / "bin/lanehold").string() + shot + " >" + out + " 2>&1");
        run.output = ReadWholeFile(out);
        return run;
    }();
    EXPECT_EQ(moved.status, 2) << moved.output;
    EXPECT_NE(moved.output.find("asset folder"), std::string::npos) << moved.output;
}

}  // namespace
