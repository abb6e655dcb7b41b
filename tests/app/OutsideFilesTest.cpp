// The files a run writes or reads beside the save: the recording and the replay, on real
// devices, links and full files.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "app/ProgramRun.h"
#include "engine/io/TempDirectory.h"

namespace {

namespace fs = std::filesystem;
using Lanehold::Testing::Display;
using Lanehold::Testing::ProgramRun;
using Lanehold::Testing::RunProgram;
using Lanehold::Testing::Stderr;

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The frames a headless run played, from its last line.
long FramesPlayed(const std::string& output) {
    std::smatch match;
    static const std::regex frames("frames=([0-9]+) ");
    return std::regex_search(output, match, frames) ? std::stol(match[1]) : -1;
}

// A recording written over the report, or over a file of the save, was silently lost.
TEST(OutsideFiles, ARecordingOrAReportMaySharePathsWithNothingTheRunWrites) {
    Engine::Testing::TempDirectory dir;
    const fs::path report = dir / "report.json";
    struct Case {
        std::string args, message;
    };
    const std::string data = " --data-dir " + (dir / "save").string();
    const Case cases[] = {
        {"--autoplay --record " + report.string() + " --report " + report.string(),
         "--record " + report.string() + " is --report"},
        {"--autoplay --record " + (dir / "." / "report.json").string() + " --report " +
             report.string(),
         "one would be lost under the other"},
        {"--record " + (dir / "save" / "prefs.json").string() + data, "is a file of the save"},
        {"--record " + (dir / "save" / "prefs.json.bak").string() + data, "is a file of the save"},
        {"--autoplay --report " + (dir / "save" / "prefs.json").string() + data,
         "--report " + (dir / "save" / "prefs.json").string() + " is a file of the save"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const ProgramRun run = RunProgram("--headless --seconds 1 " + c.args);
        EXPECT_EQ(run.status, 2) << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
        EXPECT_FALSE(fs::exists(report));
    }
    // Two writers on a device lose nothing.
    EXPECT_EQ(RunProgram("--headless --seconds 1 --autoplay --record /dev/null --report /dev/null")
                  .status,
              0);
}

// On a full disk the recording played all ten minutes and only then said it was incomplete.
TEST(OutsideFiles, ARecordingStopsTheRunAtItsFirstFailedWrite) {
    Engine::Testing::TempDirectory dir;
    const fs::path file = dir / "r.rep";
    // Files of this run may not grow past 16 blocks: the recording fills them within a minute.
    const ProgramRun run = RunProgram(
        "--headless --autoplay --report /dev/null --seconds 600 --record " + file.string(),
        Stderr::Captured, Display::Inherited, "trap '' XFSZ; ulimit -f 16; ");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("the recording is incomplete: cannot write to " + file.string()),
              std::string::npos)
        << run.output;
    const long frames = FramesPlayed(run.output);
    EXPECT_GT(frames, 0) << run.output;
    EXPECT_LT(frames, 600 * 60 / 2) << "it stopped when the write failed";
}

TEST(OutsideFiles, ARecordingWritesADeviceAsItIsAndRefusesALink) {
    Engine::Testing::TempDirectory dir;
    { std::ofstream(dir / "precious") << "kept"; }
    fs::create_symlink(dir / "precious", dir / "link.rep");
    const ProgramRun linked =
        RunProgram("--headless --seconds 1 --record " + (dir / "link.rep").string());
    EXPECT_EQ(linked.status, 1) << linked.output;
    EXPECT_NE(linked.output.find("it is a symbolic link (not followed)"), std::string::npos)
        << linked.output;
    EXPECT_EQ(ReadAll(dir / "precious"), "kept");
    EXPECT_TRUE(fs::is_symlink(dir / "link.rep"));

    if (::geteuid() != 0) {
        GTEST_SKIP() << "making device nodes needs root";
    }
    const fs::path full = dir / "full";
    ASSERT_EQ(::mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)), 0);
    const ProgramRun onFull = RunProgram("--headless --seconds 600 --record " + full.string());
    EXPECT_EQ(onFull.status, 1) << onFull.output;
    EXPECT_NE(onFull.output.find("No space left on device"), std::string::npos) << onFull.output;
    EXPECT_EQ(FramesPlayed(onFull.output), -1) << "refused before it played";
    struct stat info {};
    ASSERT_EQ(::lstat(full.c_str(), &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode)) << "written, never replaced";
}

// /dev/zero as a replay aborted the game with bad_alloc; a directory was called an incomplete
// header.
TEST(OutsideFiles, AReplayThatIsNoRegularFileIsRefusedAtOnce) {
    Engine::Testing::TempDirectory dir;
    struct Case {
        fs::path file;
        std::string message;
    };
    std::vector<Case> cases = {{dir.Path(), "is a directory, not a replay"}};
    if (::geteuid() == 0) {
        const fs::path zero = dir / "zero";
        ASSERT_EQ(::mknod(zero.c_str(), S_IFCHR | 0666, makedev(1, 5)), 0);
        cases.push_back({zero, "is not a regular file, not a replay"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const ProgramRun run = RunProgram("--replay " + c.file.string());
        EXPECT_EQ(run.status, 2) << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
}

}  // namespace
