#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "app/ProgramRun.h"
#include "engine/io/Json.h"
#include "engine/io/TempDirectory.h"

namespace {

using Lanehold::Testing::Display;
using Lanehold::Testing::kSecondsPastLoading;
using Lanehold::Testing::ProgramRun;
using Lanehold::Testing::RunProgram;
using Lanehold::Testing::Stderr;

bool IsEmptyDir(const std::filesystem::path& dir) {
    return std::filesystem::is_directory(dir) && std::filesystem::is_empty(dir);
}

// A run with its own home, data home and temporary folder, so that what it leaves behind can
// be looked at.
struct Sandbox {
    Engine::Testing::TempDirectory root;
    std::filesystem::path home = root / "home";
    std::filesystem::path dataHome = root / "data-home";
    std::filesystem::path tmp = root / "tmp";
    Sandbox() { std::filesystem::create_directories(tmp); }
    std::string Env() const {
        return "HOME=" + home.string() + " XDG_DATA_HOME=" + dataHome.string() +
               " TMPDIR=" + tmp.string() + " ";
    }
};

TEST(RunData, HeadlessAndScreenshotRunsPlayOnAFreshSaveAndLeaveNoneBehind) {
    Sandbox box;
    // Even with a player's save saying the first launch is done.
    std::filesystem::create_directories(box.dataHome / "lanehold");
    const std::filesystem::path save = box.dataHome / "lanehold" / "prefs.json";
    {
        std::FILE* f = std::fopen(save.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs("{\"First\": 1}", f);
        std::fclose(f);
    }
    const auto saveBefore = std::filesystem::last_write_time(save);
    const ProgramRun headless =
        RunProgram("--headless --seconds " + std::to_string(kSecondsPastLoading), Stderr::Captured,
                   Display::Inherited, box.Env());
    ASSERT_EQ(headless.status, 0) << headless.output;
    // A fresh save: the first launch goes straight into a level.
    EXPECT_NE(headless.output.find("[error] First\n"), std::string::npos) << headless.output;
    EXPECT_TRUE(IsEmptyDir(box.tmp));

    const std::filesystem::path shot = box.root / "shot.png";
    const ProgramRun screenshot = RunProgram("--screenshot " + shot.string() + " --frames 2",
                                             Stderr::Captured, Display::Removed, box.Env());
    ASSERT_EQ(screenshot.status, 0) << screenshot.output;
    EXPECT_TRUE(std::filesystem::exists(shot));
    EXPECT_TRUE(IsEmptyDir(box.tmp));

    EXPECT_EQ(std::filesystem::last_write_time(save), saveBefore);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(box.dataHome / "lanehold"),
                            std::filesystem::directory_iterator()),
              1);
    EXPECT_FALSE(std::filesystem::exists(box.home));
}

TEST(RunData, AGivenDataDirIsUsedAndKept) {
    Engine::Testing::TempDirectory dir;
    const ProgramRun run =
        RunProgram("--headless --seconds " + std::to_string(kSecondsPastLoading) + " --data-dir " +
                   dir.Path().string());
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(dir / "prefs.json"));
}

TEST(RunData, WithoutADisplayAWindowRunSaysSoAndStops) {
    Engine::Testing::TempDirectory dir;
    for (const std::string& mode :
         {std::string(), "--window-screenshot " + (dir / "w.png").string()}) {
        // Were it to fall back to an invisible window it would run until the timeout.
        const ProgramRun run = RunProgram(mode + " --frames 5 --data-dir " + dir.Path().string(),
                                          Stderr::Captured, Display::Removed, "timeout 60 ");
        EXPECT_NE(run.status, 0) << mode;
        EXPECT_NE(run.status, 124) << mode << ": still running after a minute";
        EXPECT_NE(run.output.find("no display for a window"), std::string::npos) << run.output;
        EXPECT_FALSE(std::filesystem::exists(dir / "w.png"));
    }
}

TEST(RunData, CheckContentSaysSoInOneLine) {
    const ProgramRun sound = RunProgram("--check-content");
    EXPECT_EQ(sound.status, 0);
    EXPECT_TRUE(
        std::regex_match(sound.output, std::regex("content: [1-9][0-9]* files, no fault\n")))
        << sound.output;

    Engine::Testing::TempDirectory dir;
    const ProgramRun missing =
        RunProgram("--check-content --content " + (dir / "nowhere").string());
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(std::count(missing.output.begin(), missing.output.end(), '\n'), 1) << missing.output;
    EXPECT_NE(missing.output.find((dir / "nowhere").string()), std::string::npos);
}

}  // namespace

namespace {

// A first launch on a fresh data folder, played by the autoplayer: the tutorial's steps in the
// order a new player meets them, each stored; the next launch shows none.
TEST(TutorialRuns, AFirstLaunchGoesThroughEveryStepOnceAndTheNextShowsNone) {
    Engine::Testing::TempDirectory dir;
    const std::string common = "--headless --autoplay --seconds 400 --seed 2 --data-dir " +
                               (dir / "data").string() + " --report ";
    const Lanehold::Testing::ProgramRun first =
        Lanehold::Testing::RunProgram(common + (dir / "first.json").string());
    ASSERT_EQ(first.status, 0) << first.output;
    std::vector<int> shown;
    const std::regex line(R"(\[info\] Tutorial step ([0-9]+) shown)");
    for (auto it = std::sregex_iterator(first.output.begin(), first.output.end(), line);
         it != std::sregex_iterator(); ++it) {
        shown.push_back(std::stoi((*it)[1]));
    }
    // Play's steps come as play brings them (the tap step first, the combo step at once after
    // it); the menu's chain follows in its own order. Each comes once.
    ASSERT_EQ(shown.size(), 10u) << first.output;
    EXPECT_EQ(shown[0], 0);
    EXPECT_EQ(shown[1], 10);
    EXPECT_EQ(std::vector<int>(shown.begin() + 4, shown.end()),
              (std::vector<int>{3, 4, 5, 6, 7, 8}));
    std::vector<int> sorted = shown;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    std::ifstream report(dir / "first.json");
    const Engine::Json::Value json = Engine::Json::Value::parse(report);
    EXPECT_EQ(json["tutorial_steps_done"], Engine::Json::Value(shown));

    const Lanehold::Testing::ProgramRun second =
        Lanehold::Testing::RunProgram(common + (dir / "second.json").string());
    ASSERT_EQ(second.status, 0) << second.output;
    EXPECT_EQ(second.output.find("Tutorial step"), std::string::npos) << second.output;
    std::ifstream secondReport(dir / "second.json");
    EXPECT_TRUE(Engine::Json::Value::parse(secondReport)["tutorial_steps_done"].empty());
}

}  // namespace

namespace {

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++n;
    }
    return n;
}

// Nobody at the controls of a plain headless run on a fresh save: the tutorial, which would
// wait at its first step for ever, is taken as done for the run and never stored, and the main
// hero defends the base alone until the level ends. A player (the autoplayer) meets the
// tutorial as before.
TEST(TutorialRuns, AHeadlessRunWithNobodyAtTheControlsPlaysALevelAndStoresNoStep) {
    const std::string notice = "nobody at the controls: the tutorial is taken as done";
    Engine::Testing::TempDirectory dir;
    const ProgramRun alone =
        RunProgram("--headless --seconds 400 --data-dir " + (dir / "alone").string());
    ASSERT_EQ(alone.status, 0) << alone.output;
    EXPECT_EQ(Count(alone.output, notice), 1) << alone.output;
    EXPECT_EQ(Count(alone.output, "Tutorial step"), 0) << alone.output;
    std::smatch level;
    ASSERT_TRUE(std::regex_search(
        alone.output, level,
        std::regex(R"(\[info\] Level (won|lost): Chapter 1, [0-9]+ s, kills ([0-9]+))")))
        << alone.output;
    EXPECT_GT(std::stoi(level[2]), 0) << alone.output;
    std::ifstream stored(dir / "alone" / "prefs.json");
    const std::string prefs((std::istreambuf_iterator<char>(stored)), {});
    EXPECT_EQ(prefs.find("TUTORIALKEY"), std::string::npos) << prefs;

    const ProgramRun played =
        RunProgram("--headless --autoplay --seconds 30 --report " + (dir / "report.json").string());
    ASSERT_EQ(played.status, 0) << played.output;
    EXPECT_EQ(Count(played.output, notice), 0) << played.output;
    EXPECT_GT(Count(played.output, "Tutorial step 0 shown"), 0) << played.output;
}

// Its recording starts from the progress the run plays on, the tutorial done: the replay, which
// has input to play and so is no unattended run, takes the same way.
TEST(TutorialRuns, ARecordedRunWithNobodyAtTheControlsReplaysTheSame) {
    Engine::Testing::TempDirectory dir;
    const std::string file = (dir / "alone.rep").string();
    const ProgramRun recorded = RunProgram("--headless --seconds 60 --record " + file);
    ASSERT_EQ(recorded.status, 0) << recorded.output;
    const ProgramRun replayed = RunProgram("--replay " + file);
    EXPECT_EQ(replayed.status, 0) << replayed.output;
    EXPECT_NE(replayed.output.find("replay: no divergence"), std::string::npos) << replayed.output;
}

}  // namespace

namespace {

// The autoplayer's report onto a device (as root, where renaming over it would replace it): the
// device stays a device, and a link at the report's name is refused without being followed.
TEST(RunData, TheReportIsWrittenToADeviceAndNeverThroughALink) {
    Engine::Testing::TempDirectory dir;
    const std::string run = "--headless --autoplay --seconds 3 --seed 1 --report ";
    if (::geteuid() == 0) {
        const std::filesystem::path null = dir / "null";
        ASSERT_EQ(::mknod(null.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
        const ProgramRun device = RunProgram(run + null.string());
        EXPECT_EQ(device.status, 0) << device.output;
        struct stat info {};
        ASSERT_EQ(::lstat(null.c_str(), &info), 0);
        EXPECT_TRUE(S_ISCHR(info.st_mode)) << "the device was replaced by a file";
    }
    const std::filesystem::path victim = dir / "victim.txt";
    std::ofstream(victim) << "keep me";
    const std::filesystem::path link = dir / "report.json";
    std::filesystem::create_symlink(victim, link);
    const ProgramRun linked = RunProgram(run + link.string());
    EXPECT_EQ(linked.status, 1) << linked.output;
    EXPECT_NE(linked.output.find("symbolic link"), std::string::npos) << linked.output;
    std::ifstream in(victim);
    std::string kept;
    std::getline(in, kept);
    EXPECT_EQ(kept, "keep me");
}

}  // namespace
