/*
 * Starts the built program as a child process and holds its command line to its promises from the
 * outside: the exit status, the printed text and the files it leaves. A test puts its options into
 * one string, passes it through the shell with RunLanehold or RunProgram and judges the ProgramRun
 * that comes back. Status 0 stands for a run that finished, status 2 for options or content
 * refused at the start. Tests that let a headless run play give it a temporary data folder, so no
 * stored progress carries over between runs.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>

#include "app/ProgramRun.h"
#include "engine/io/TempDirectory.h"
#include "tests/game/TutorialSteps.h"

namespace {

using Lanehold::Testing::ProgramRun;

// The program's standard output alone: headless runs must print the same bytes.
ProgramRun RunLanehold(const std::string& args) {
    // Error output goes to /dev/null here, so a test that looks for a usage message calls
    // RunProgram directly, which captures both streams by default.
    return Lanehold::Testing::RunProgram(args, Lanehold::Testing::Stderr::Dropped);
}

TEST(CommandLine, HeadlessRunsWithTheSameSeedPrintTheSameBytes) {
    // One empty data folder for each run: progress stored by the first would otherwise be the
    // starting point of the second.
    Engine::Testing::TempDirectory a, b;
    const ProgramRun first =
        RunLanehold("--headless --seconds 20 --seed 5 --data-dir " + a.Path().string());
    const ProgramRun second =
        RunLanehold("--headless --seconds 20 --seed 5 --data-dir " + b.Path().string());
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_EQ(first.output, second.output);
    // Cut from the last "frames=" to the end of the output, so the comparison also shows that
    // nothing is printed after that line. 20 seconds at 60 frames a second make the 1200 frames.
    const std::string last = first.output.substr(first.output.rfind("frames="));
    EXPECT_EQ(last, "frames=1200 game_seconds=20.000\n");
}

TEST(CommandLine, AHeadlessRunLogsHowItsChapterEndedAndItsKills) {
    Engine::Testing::TempDirectory data;
    // No one is there to tap through the first step, which would hold the level.
    Lanehold::Testing::WriteTutorialDone(data.Path());
    // 400 seconds leave the level time to be lost; the line looked for below is logged only at its
    // end.
    const ProgramRun run =
        RunLanehold("--headless --seconds 400 --seed 3 --data-dir " + data.Path().string());
    ASSERT_EQ(run.status, 0) << run.output;
    // The main hero alone does not hold chapter 1.
    const std::regex end(R"(\[info\] Level lost: Chapter 1, [0-9]+ s, kills [1-9][0-9]*\n)");
    // The search allows other log lines around this one. The kill count must begin with 1 to 9, so
    // "kills 12" matches and "kills 0" does not.
    EXPECT_TRUE(std::regex_search(run.output, end)) << run.output;
}

// Answered in one line that says what is wrong and where the options are listed, not with the
// whole list.
TEST(CommandLine, AUsageErrorIsOneLineWithStatusTwo) {
    const ProgramRun unknown = Lanehold::Testing::RunProgram("--no-such-option");
    EXPECT_EQ(unknown.status, 2);
    // Compared whole, with both streams merged, so one extra line on either of them fails the
    // test.
    EXPECT_EQ(unknown.output,
              "lanehold: unknown option --no-such-option (lanehold --help lists the options)\n");
    // The option is the last word, so there is nothing after it to take as its value.
    const ProgramRun missing = Lanehold::Testing::RunProgram("--headless --seconds");
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.output,
              "lanehold: --seconds needs a number of seconds (lanehold --help lists the "
              "options)\n");
}

TEST(CommandLine, HelpListsEveryOptionInLinesOfAHundredColumns) {
    const ProgramRun help = RunLanehold("--help");
    ASSERT_EQ(help.status, 0);
    EXPECT_EQ(RunLanehold("-h").output, help.output);
    for (const char* option : {"--headless",
                               "--screenshot FILE",
                               "--window-screenshot FILE",
                               "--check-content",
                               "--autoplay",
                               "--record FILE",
                               "--replay FILE",
                               "--scene-state NAME",
                               "--watch",
                               "--seconds S",
                               "--frames N",
                               "--size WxH",
                               "--taps-per-second R",
                               "--meta on|off",
                               "--report FILE",
                               "--seed N",
                               "--data-dir DIR",
                               "--content DIR",
                               "--assets DIR",
                               "--font FILE",
                               "--help, -h",
                               "--version"}) {
        // The line break and two spaces in front match only an entry of the list, not a mention
        // inside a description: "--screenshot FILE" is not found within "--window-screenshot
        // FILE". The space behind keeps a longer placeholder from passing for a shorter one.
        EXPECT_NE(help.output.find("\n  " + std::string(option) + " "), std::string::npos)
            << option;
    }
    std::istringstream lines(help.output);
    for (std::string line; std::getline(lines, line);) {
        // getline has already removed the line break, so the limit counts the text alone, in
        // bytes.
        EXPECT_LE(line.size(), 100u) << line;
    }
}

TEST(CommandLine, AValueMayBeJoinedToItsOptionByAnEqualsSign) {
    Engine::Testing::TempDirectory a, b;
    const ProgramRun spaced =
        RunLanehold("--headless --seconds 20 --seed 5 --data-dir " + a.Path().string());
    const ProgramRun joined =
        RunLanehold("--headless --seconds=20 --seed=5 --data-dir=" + b.Path().string());
    ASSERT_EQ(joined.status, 0) << joined.output;
    EXPECT_EQ(joined.output, spaced.output);
    // The same joined form on an option without a value has to be refused, not ignored.
    EXPECT_EQ(RunLanehold("--version=2").status, 2) << "a switch takes no value";
}

// Values no run can use are refused before anything starts: a size SDL cannot draw (it
// crashed inside SDL), seconds that never end, empty names, two modes at once.
TEST(CommandLine, ValuesNoRunCanUseAreUsageErrors) {
    struct Case {
        const char* args;
        const char* message;
    };
    // The shell turns '' into an empty argument, while "--frames=" arrives as one word with
    // nothing behind the sign. The two upper limits agree: 604800 seconds at 60 frames a second
    // are 36288000 frames, and 2147483647 lies above that.
    const Case cases[] = {
        {"--screenshot x.png --size 32000x32000", "each side may be at most 8192"},
        {"--size 100000x100000", "each side may be at most 8192"},
        {"--size 0x960", "--size needs WIDTHxHEIGHT"},
        {"--headless --seconds nan", "--seconds needs a number of seconds"},
        {"--headless --seconds inf", "--seconds needs a number of seconds"},
        {"--headless --seconds -1", "--seconds needs a number of seconds"},
        {"--headless --seconds 1e300", "a run may last at most 604800 seconds"},
        {"--headless --data-dir ''", "--data-dir needs a name"},
        {"--check-content --content ''", "--content needs a name"},
        {"--screenshot ''", "--screenshot needs a name"},
        {"--check-content --headless", "--check-content and --headless cannot be given together"},
        {"--headless --screenshot x.png", "--headless and --screenshot cannot be given together"},
        {"--window-screenshot a.png --screenshot b.png", "one mode per run"},
        {"--headless --autoplay --cards best",
         "--cards needs heroes-first, skills-first or random, not \"best\""},
        {"--headless --cards random", "--cards goes with --autoplay"},
        {"--screenshot x.png --frames 2147483647", "a run may draw at most 36288000 frames"},
        {"--screenshot x.png --frames 0", "--frames needs a whole number of frames from 1"},
        {"--screenshot x.png --frames=", "--frames needs a whole number of frames from 1"},
        {"--headless=yes", "--headless takes no value"},
        {"--headless --meta on", "--meta goes with --autoplay"},
        {"--headless --report r.json", "--report goes with --autoplay"},
        {"--headless --seed -3", "--seed needs a whole number from 0"},
        {"--headless --autoplay --meta maybe", "--meta needs on or off, not \"maybe\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const ProgramRun run = Lanehold::Testing::RunProgram(c.args);
        EXPECT_EQ(run.status, 2) << run.output;
        // Only a part of the message is looked for, since the program's name and a hint surround
        // it.
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
        // The name is relative to the folder the tests run in, which the program shares; a picture
        // there would mean that it drew before it refused.
        EXPECT_FALSE(std::filesystem::exists("x.png"));
    }
}

}  // namespace

namespace {

TEST(CommandLine, CheckContentPassesOnTheShippedContent) {
    const ProgramRun r = RunLanehold("--check-content");
    EXPECT_EQ(r.status, 0) << r.output;
}

TEST(CommandLine, BrokenContentStopsStartUpNamingFileAndPathWithStatusTwo) {
    struct Case {
        const char* file;
        const char* text;
        const char* fault;  // how the fault starts: file and path
    };
    const Case cases[] = {
        {"levels.json", "{\"levels\": [ {\"roundDatas\": [], \"totalLevelTime\": 0} ]}",
         "levels.json: levels[0]"},
        // The scene's layout is content like the rest: a broken one never plays on defaults.
        {"scene.json", "{\"camera\": {\"fieldOfView\": 0}}", "scene.json: camera.fieldOfView"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Engine::Testing::TempDirectory dir;
        // The whole content is copied and one file then overwritten, so the fault reported can
        // only come from that file.
        std::filesystem::copy(LANEHOLD_CONTENT_DIR, dir.Path(),
                              std::filesystem::copy_options::recursive);
        {
            FILE* f = std::fopen((dir / c.file).c_str(), "w");
            ASSERT_NE(f, nullptr);
            std::fputs(c.text, f);
            // Closing writes out the buffered text, which must be on disk before the program reads
            // the folder.
            std::fclose(f);
        }
        const std::string content = " --content " + dir.Path().string();
        // RunLanehold drops error output, so the check has to name the fault on standard output.
        // The headless start below is read with both streams merged.
        const ProgramRun check = RunLanehold("--check-content" + content);
        EXPECT_EQ(check.status, 2) << check.output;
        EXPECT_NE(check.output.find(c.fault), std::string::npos) << check.output;

        const std::string command = std::string(LANEHOLD_BINARY) + " --headless --seconds 1" +
                                    content + " --data-dir " + (dir / "data").string() + " 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string err;
        std::array<char, 4096> buffer{};
        size_t n;
        // Read until the program closes its end; a pclose before that would cut off its output and
        // could end it by SIGPIPE.
        while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
            err.append(buffer.data(), n);
        }
        const int raw = pclose(pipe);
        EXPECT_EQ(WEXITSTATUS(raw), 2);
        // The prefix must stand directly before the file and path, as in "content error:
        // scene.json: camera.fieldOfView".
        EXPECT_NE(err.find(std::string("content error: ") + c.fault), std::string::npos) << err;
    }
}

}  // namespace
