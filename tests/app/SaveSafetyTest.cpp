// Real game processes on saves that another run holds, that are full, frozen or not a file.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "app/BackgroundGame.h"
#include "app/ProgramRun.h"
#include "engine/io/DataLock.h"
#include "engine/io/HostilePlaces.h"
#include "engine/io/TempDirectory.h"

namespace {

namespace fs = std::filesystem;
using Lanehold::Testing::Display;
using Lanehold::Testing::kSecondsPastLoading;
using Lanehold::Testing::ProgramRun;
using Lanehold::Testing::RunProgram;
using Lanehold::Testing::Stderr;

constexpr std::string_view kHeld = "Lanehold is already running on this save";

using Lanehold::Testing::BackgroundGame;

// Waits (up to a while) until `game` holds the lock of `dir`.
bool Holds(const BackgroundGame& game, const fs::path& dir) {
    for (int i = 0; i < 400 && game.Started(); ++i) {
        Engine::DataLock probe;
        std::string error;
        if (probe.Acquire(dir, error) == Engine::DataLock::State::Busy) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return false;
}

void WriteAll(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// A window left open on a save kept its stale copy and wrote it over what another run had
// won, and each start removed the temporary files of the run already playing.
TEST(SaveSafety, ASecondGameOnAHeldSaveRefusesAndTouchesNothing) {
    Engine::Testing::TempDirectory dir;
    const fs::path save = dir / "save";
    BackgroundGame first({"--headless", "--seconds", "604800", "--data-dir", save.string()});
    ASSERT_TRUE(Holds(first, save));
    const fs::path inFlight = save / "prefs.json.tmp-Zz9Yy8";
    WriteAll(inFlight, "the first game's save, half written");

    const std::string on = " --data-dir " + save.string();
    struct Case {
        std::string name, args;
    };
    const Case cases[] = {
        {"headless", "--headless --seconds 30" + on},
        {"screenshot", "--screenshot " + (dir / "shot.png").string() + " --frames 400" + on},
        {"window", on},  // with no display the terminal alone is told
        {"recording", "--headless --record " + (dir / "r.rep").string() + on},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramRun run = RunProgram(c.args, Stderr::Captured, Display::Removed);
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_NE(run.output.find(kHeld), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("frames="), std::string::npos) << "it did not play";
    }
    EXPECT_TRUE(fs::exists(inFlight));
    EXPECT_FALSE(fs::exists(save / "lanehold.log"));
    EXPECT_FALSE(fs::exists(dir / "shot.png"));
    EXPECT_FALSE(fs::exists(dir / "r.rep"));

    // The system lets go of a killed game's lock: the next start plays, and clears what the
    // killed run left.
    first.Kill();
    const ProgramRun next = RunProgram("--headless --seconds 1" + on);
    EXPECT_EQ(next.status, 0) << next.output;
    EXPECT_FALSE(fs::exists(inFlight));
}

// A session played on a save that cannot be written was thrown away with only a log line: the
// run now ends with status 1 and says how many saves failed and why.
TEST(SaveSafety, AHeadlessRunWhoseSavesFailEndsWithStatusOne) {
    Engine::Testing::TempDirectory dir;
    const std::string play = "--headless --seconds " + std::to_string(kSecondsPastLoading);
    {
        SCOPED_TRACE("prefs.json is a directory");
        fs::create_directories(dir / "a" / "prefs.json");
        const ProgramRun run = RunProgram(play + " --data-dir " + (dir / "a").string());
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_NE(run.output.find("saves failed; the last: cannot read"), std::string::npos)
            << run.output;
    }
    {
        SCOPED_TRACE("a full disk");
        Engine::Testing::FullDirectory full(dir / "full");
        if (full.Made()) {
            const ProgramRun run = RunProgram(play + " --data-dir " + full.Path().string());
            EXPECT_EQ(run.status, 1) << run.output;
            EXPECT_NE(run.output.find("No space left on device"), std::string::npos) << run.output;
        }
    }
    {
        SCOPED_TRACE("an immutable directory");
        Engine::Testing::ImmutableDirectory frozen(dir / "frozen");
        if (frozen.Made()) {
            const ProgramRun run = RunProgram(play + " --data-dir " + frozen.Path().string());
            EXPECT_EQ(run.status, 1) << run.output;
            EXPECT_NE(run.output.find("saves failed"), std::string::npos) << run.output;
        }
    }
    const ProgramRun healthy = RunProgram(play + " --data-dir " + (dir / "b").string());
    EXPECT_EQ(healthy.status, 0) << healthy.output;
    EXPECT_EQ(healthy.output.find("saves failed"), std::string::npos) << healthy.output;
}

}  // namespace
