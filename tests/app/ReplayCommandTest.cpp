#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/BackgroundGame.h"
#include "app/ProgramRun.h"
#include "engine/io/TempDirectory.h"

namespace {

using Lanehold::Testing::ProgramRun;
using Lanehold::Testing::RunProgram;
using Lanehold::Testing::RunWindowProgram;
namespace fs = std::filesystem;

// About a minute of chapter 1 played by the autoplayer; scripts/record-replays records it
// again after content or gameplay changed on purpose.
const fs::path kKept = fs::path(LANEHOLD_SOURCE_DIR) / "tests/replays/autoplay-chapter1.rep";

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteAll(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

long long FrameOf(const std::string& line) {
    return std::atoll(line.c_str());
}

std::string Quote(const fs::path& p) {
    return "'" + p.string() + "'";
}

std::string Verdict(const ProgramRun& run) {
    const size_t at = run.output.rfind("replay: ");
    return at == std::string::npos ? std::string() : run.output.substr(at);
}

TEST(ReplayCommand, TheKeptRecordingReplaysWithoutDivergenceHeadless) {
    const ProgramRun run = RunProgram("--replay " + Quote(kKept));
    ASSERT_EQ(run.status, 0) << Verdict(run)
                             << "\n(if content or gameplay changed on purpose, "
                                "run scripts/record-replays)";
    EXPECT_EQ(Verdict(run), "replay: no divergence; the recording ended at frame 3600\n");
}

TEST(ReplayCommand, TheKeptRecordingReplaysThroughTheScreenshotPath) {
    Engine::Testing::TempDirectory dir;
    // To its end, and a part of it: the picture is written either way.
    struct Case {
        int frames;
        const char* verdict;
    };
    const Case cases[] = {
        {4000, "replay: no divergence; the recording ended at frame 3600\n"},
        {1234, "replay: no divergence up to frame 1234; the recording goes on to frame 3600\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        const fs::path picture = dir / ("frame" + std::to_string(c.frames) + ".png");
        const ProgramRun run =
            RunProgram("--replay " + Quote(kKept) + " --screenshot " + Quote(picture) +
                           " --frames " + std::to_string(c.frames),
                       Lanehold::Testing::Stderr::Dropped);
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(Verdict(run), c.verdict);
        EXPECT_GT(fs::file_size(picture), 1000u);
    }
}

// One press of the tap button moved a frame later: the tap it was part of is lost, and the
// first state kept after it tells, naming its frame.
TEST(ReplayCommand, AnEditedPressIsCaughtAtTheFirstStateAfterIt) {
    Engine::Testing::TempDirectory dir;
    std::vector<std::string> lines = Lines(ReadAll(kKept));
    // A tap in play: a press where most presses land, the tap button. (A press on a screen
    // that pauses play, a tutorial step's, changes nothing hashed until play resumes.)
    auto where = [](const std::string& line) { return line.substr(line.find(" p ") + 3); };
    std::map<std::string, int> pressesAt;
    for (const std::string& line : lines) {
        if (line.find(" p ") != std::string::npos) {
            ++pressesAt[where(line)];
        }
    }
    ASSERT_FALSE(pressesAt.empty()) << "no press in " << kKept;
    const std::string tapButton =
        std::max_element(pressesAt.begin(), pressesAt.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        })->first;
    size_t press = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].find(" p ") != std::string::npos && FrameOf(lines[i]) > 1800 &&
            where(lines[i]) == tapButton) {
            press = i;
            break;
        }
    }
    ASSERT_NE(press, 0u) << "no tap after frame 1800 in " << kKept;
    const long long frame = FrameOf(lines[press]) + 1;
    std::string moved = lines[press];
    moved = std::to_string(frame) + moved.substr(moved.find(' '));
    lines.erase(lines.begin() + static_cast<long>(press));
    // After the lines of its old frame, so that frames stay in order.
    size_t at = press;
    while (at < lines.size() && FrameOf(lines[at]) < frame) {
        ++at;
    }
    lines.insert(lines.begin() + static_cast<long>(at), moved);
    const fs::path edited = dir / "edited.rep";
    WriteAll(edited, Join(lines));

    const ProgramRun run = RunProgram("--replay " + Quote(edited));
    EXPECT_EQ(run.status, 3) << run.output;
    const long long firstHash = (frame + 59) / 60 * 60;
    const std::regex expected("replay: diverged at frame " + std::to_string(firstHash) +
                              ": [a-z0-9 ]+\n");
    EXPECT_TRUE(std::regex_match(Verdict(run), expected)) << Verdict(run);
}

TEST(ReplayCommand, ARecordingOfOtherContentIsRefused) {
    Engine::Testing::TempDirectory dir;
    const fs::path content = dir / "content";
    fs::copy(LANEHOLD_CONTENT_DIR, content, fs::copy_options::recursive);
    // Content that loads just as well, but is not what was recorded.
    std::ofstream(content / "levels.json", std::ios::app) << "\n";
    const ProgramRun run = RunProgram("--replay " + Quote(kKept) + " --content " + Quote(content));
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_NE(run.output.find("was recorded with other content"), std::string::npos) << run.output;
}

TEST(ReplayCommand, RecordingsThisGameCannotPlayAreRefused) {
    Engine::Testing::TempDirectory dir;
    const std::string kept = ReadAll(kKept);
    struct Case {
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {"lanehold-replay 2" + kept.substr(kept.find('\n')), "is in format version 2"},
        {"not a replay\n", "line 1: not a replay"},
        {kept.substr(0, kept.find("frames\n")), "the header is incomplete"},
        {kept + "12 p 0 1 2\n",
         "line " + std::to_string(Lines(kept).size() + 1) + ": a line after the end"},
        {kept.substr(0, kept.find("frames\n") + 7) + "5 q 1\n", "unknown event \"q\""},
        {std::regex_replace(kept, std::regex("\ncanvas [0-9]+ [0-9]+\n"), "\ncanvas 32000 32000\n"),
         "the canvas 32000x32000 is larger than 8192 a side"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const fs::path file = dir / "bad.rep";
        WriteAll(file, c.text);
        const ProgramRun run = RunProgram("--replay " + Quote(file));
        EXPECT_EQ(run.status, 2) << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
    const ProgramRun missing = RunProgram("--replay " + Quote(dir / "none.rep"));
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.output.find("cannot open"), std::string::npos) << missing.output;
}

// A session that stopped mid-write (a crash): it plays up to its last whole line.
TEST(ReplayCommand, ACutRecordingPlaysToItsEndAndSaysSo) {
    Engine::Testing::TempDirectory dir;
    const std::string kept = ReadAll(kKept);
    const size_t cut = kept.size() * 2 / 5;
    const std::string text = kept.substr(0, cut);
    const std::vector<std::string> lines = Lines(text.substr(0, text.rfind('\n') + 1));
    const fs::path file = dir / "cut.rep";
    WriteAll(file, text);
    const ProgramRun run = RunProgram("--replay " + Quote(file));
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Verdict(run), "replay: the recording ends at frame " +
                                std::to_string(FrameOf(lines.back())) + "\n");
}

// A recording session killed outright: what it wrote before the kill replays up to its end.
TEST(ReplayCommand, ARecordingKilledMidRunReplaysUpToWhereItStopped) {
    Engine::Testing::TempDirectory dir;
    const fs::path file = dir / "killed.rep";
    // Its own data folder: a killed run cannot remove a temporary one of its own.
    Lanehold::Testing::BackgroundGame game({"--headless", "--autoplay", "--seconds", "604800",
                                            "--seed", "4", "--report", "/dev/null", "--record",
                                            file.string(), "--data-dir", (dir / "data").string()});
    ASSERT_TRUE(game.Started());
    // Killed once it has recorded a minute of play, however long the machine takes to get there.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (ReadAll(file).find("\n3600 h ") == std::string::npos &&
           std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(game.Kill()) << "the session stopped by itself";

    const std::string text = ReadAll(file);
    ASSERT_NE(text.find("\n3600 h "), std::string::npos);
    EXPECT_EQ(text.find(" end\n"), std::string::npos);
    const std::vector<std::string> lines = Lines(text.substr(0, text.rfind('\n') + 1));
    const ProgramRun run = RunProgram("--replay " + Quote(file));
    EXPECT_EQ(run.status, 0) << Verdict(run);
    EXPECT_EQ(Verdict(run), "replay: the recording ends at frame " +
                                std::to_string(FrameOf(lines.back())) + "\n");
}

// A run on stored progress (a player's save after a first session) replays on a fresh copy of
// that progress, and the save itself is left as it was.
TEST(ReplayCommand, ARunOnStoredProgressReplaysOnACopyOfIt) {
    Engine::Testing::TempDirectory dir;
    const std::string data = Quote(dir / "data");
    ASSERT_EQ(RunProgram("--headless --autoplay --seconds 40 --seed 2 --report /dev/null "
                         "--data-dir " +
                             data,
                         Lanehold::Testing::Stderr::Dropped)
                  .status,
              0);
    const fs::path file = dir / "second.rep";
    const ProgramRun recorded =
        RunProgram("--headless --autoplay --seconds 30 --seed 3 --report /dev/null --data-dir " +
                       data + " --record " + Quote(file),
                   Lanehold::Testing::Stderr::Dropped);
    ASSERT_EQ(recorded.status, 0) << recorded.output;
    const std::string text = ReadAll(file);
    EXPECT_NE(text.find("\nseed 3\n"), std::string::npos);
    EXPECT_NE(text.find("\n1800 end\n"), std::string::npos);
    EXPECT_EQ(text.find("\nprogress {}\n"), std::string::npos) << "the first session's progress";
    const std::string save = ReadAll(dir / "data/prefs.json");

    const ProgramRun replayed = RunProgram("--replay " + Quote(file));
    EXPECT_EQ(replayed.status, 0) << Verdict(replayed);
    EXPECT_EQ(Verdict(replayed), "replay: no divergence; the recording ended at frame 1800\n");
    EXPECT_EQ(ReadAll(dir / "data/prefs.json"), save);

    // Without that progress the session plays differently (a first launch), and the replay says
    // so.
    std::vector<std::string> lines = Lines(text);
    for (std::string& line : lines) {
        if (line.starts_with("progress ")) {
            line = "progress {}";
        }
    }
    WriteAll(file, Join(lines));
    EXPECT_EQ(RunProgram("--replay " + Quote(file)).status, 3);
}

// A window run advances by the measured frame time: its steps are recorded, and the headless
// replay plays with them.
TEST(ReplayCommand, AWindowRunReplaysHeadlessWithItsMeasuredSteps) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        GTEST_SKIP() << "no display";
    }
    Engine::Testing::TempDirectory dir;
    const fs::path file = dir / "window.rep";
    const ProgramRun recorded = RunWindowProgram("--window-screenshot " + Quote(dir / "w.png") +
                                                 " --frames 400 --autoplay --data-dir " +
                                                 Quote(dir / "data") + " --record " + Quote(file));
    ASSERT_EQ(recorded.status, 0) << recorded.output;
    const std::string text = ReadAll(file);
    EXPECT_NE(text.find("\n2 t "), std::string::npos) << "measured steps are kept";
    const ProgramRun replayed = RunProgram("--replay " + Quote(file));
    EXPECT_EQ(replayed.status, 0) << Verdict(replayed);
    EXPECT_EQ(Verdict(replayed), "replay: no divergence; the recording ended at frame 400\n");
}

// A longer phone's canvas is taller: played back headless, the screens are laid out for the
// recorded shape, so the recorded presses (the tap button at the bottom) land as they did.
TEST(ReplayCommand, ARunOnALongPhoneReplaysHeadlessOnItsOwnShape) {
    Engine::Testing::TempDirectory dir;
    const fs::path file = dir / "tall.rep";
    const ProgramRun recorded =
        RunProgram("--screenshot " + Quote(dir / "t.png") + " --size 720x1600 --frames 900" +
                   " --autoplay --data-dir " + Quote(dir / "data") + " --record " + Quote(file));
    ASSERT_EQ(recorded.status, 0) << recorded.output;
    const ProgramRun replayed = RunProgram("--replay " + Quote(file));
    EXPECT_EQ(replayed.status, 0) << Verdict(replayed);
    EXPECT_EQ(Verdict(replayed), "replay: no divergence; the recording ended at frame 900\n");
}

// Watched in a window: the recorded input plays there too, and the run ends with the recording.
TEST(ReplayCommand, AReplayWatchedInAWindowPlaysTheSame) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        GTEST_SKIP() << "no display";
    }
    Engine::Testing::TempDirectory dir;
    // The first ten seconds: the loading, the first taps and the first enemies.
    std::vector<std::string> lines;
    for (const std::string& line : Lines(ReadAll(kKept))) {
        if (!std::isdigit(static_cast<unsigned char>(line[0])) || FrameOf(line) <= 600) {
            lines.push_back(line);
        }
    }
    const fs::path file = dir / "first.rep";
    WriteAll(file, Join(lines));
    const ProgramRun run = RunWindowProgram("--replay " + Quote(file) + " --watch");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Verdict(run), "replay: the recording ends at frame 600\n");
}

TEST(ReplayCommand, OptionsAReplayCannotUseAreUsageErrors) {
    struct Case {
        const char* args;
        const char* message;
    };
    const Case cases[] = {
        {"--replay a.rep --record b.rep", "--record and --replay cannot be given together"},
        {"--replay a.rep --autoplay", "do not go with it"},
        {"--replay a.rep --seed 3", "do not go with it"},
        {"--replay a.rep --data-dir d", "do not go with it"},
        {"--replay a.rep --check-content", "--replay plays headless"},
        {"--watch", "--watch goes with --replay"},
        {"--check-content --record a.rep", "--record needs a run to record"},
        {"--replay ''", "--replay needs a name"},
        {"--record", "--record needs a file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const ProgramRun run = RunProgram(c.args);
        EXPECT_EQ(run.status, 2) << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
}

TEST(ReplayCommand, ARecordingThatCannotBeWrittenFailsTheRun) {
    const ProgramRun run = RunProgram("--headless --seconds 1 --record /no/such/dir/r.rep");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("cannot create a file beside /no/such/dir/r.rep"), std::string::npos)
        << run.output;
    const ProgramRun full = RunProgram("--headless --seconds 5 --record /dev/full");
    EXPECT_EQ(full.status, 1) << full.output;
    EXPECT_NE(full.output.find("/dev/full"), std::string::npos) << full.output;
}

}  // namespace
