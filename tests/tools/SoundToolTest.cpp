// The sound synthesizer makes what content/sounds.json names, and nothing it cannot name.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/ProgramRun.h"
#include "engine/io/TempDirectory.h"

namespace {

namespace fs = std::filesystem;

using ToolRun = Lanehold::Testing::ProgramRun;

// Each path goes in single quotes so that a space in it does not split the argument, which means a
// path may not hold a single quote itself. Error output is folded into standard output, so the
// tests can look for the tool's messages in run.output.
ToolRun SoundTool(const fs::path& table, const fs::path& out) {
    return Lanehold::Testing::RunCommand(std::string(LANEHOLD_SOUND_TOOL) + " '" + table.string() +
                                         "' '" + out.string() + "' 2>&1");
}

TEST(SoundTool, MakesEveryClipTheTableNamesAndOnlyThose) {
    Engine::Testing::TempDirectory dir;
    // The unnamed stream closes at the end of the statement, so the table is fully written before
    // the tool starts. "Click" and "Again" share a clip, which must come out as one file.
    std::ofstream(dir / "sounds.json") << R"({"sounds": [
        {"name": "Click", "audioType": "Sound", "clip": "sounds/click.wav"},
        {"name": "Again", "audioType": "Sound", "clip": "sounds/click.wav"},
        {"name": "Beat", "audioType": "Sound", "clip": "sounds/heartbeat.wav"}]})";
    const ToolRun run = SoundTool(dir / "sounds.json", dir / "out");
    // Stops here on failure, as listing a missing output folder below would throw.
    ASSERT_EQ(run.status, 0) << run.output;
    std::vector<std::string> made;
    for (const auto& entry : fs::directory_iterator(dir / "out")) {
        made.push_back(entry.path().filename().string());
    }
    // Directory iteration has no fixed order.
    std::sort(made.begin(), made.end());
    EXPECT_EQ(made, (std::vector<std::string>{"click.wav", "heartbeat.wav"}));
    EXPECT_GT(fs::file_size(dir / "out" / "heartbeat.wav"), 1000u);
}

TEST(SoundTool, AClipWithoutARecipeOrATableThatDoesNotReadIsNamed) {
    Engine::Testing::TempDirectory dir;
    std::ofstream(dir / "unknown.json") << R"({"sounds": [
        {"name": "Click", "audioType": "Sound", "clip": "sounds/click.wav"},
        {"name": "Moo", "audioType": "Sound", "clip": "sounds/moo.wav"}]})";
    // The text ends inside the list on purpose, so it is not valid JSON.
    std::ofstream(dir / "broken.json") << R"({"sounds": [)";
    struct Case {
        const char* file;
        const char* says;
    };
    for (const Case& c : {Case{"unknown.json", "sounds[1].clip \"sounds/moo.wav\": no recipe"},
                          Case{"broken.json", "no \"sounds\" list"}}) {
        const ToolRun run = SoundTool(dir / c.file, dir / "out");
        EXPECT_EQ(run.status, 2) << c.file;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << c.file << ": " << run.output;
        // click.wav has a recipe and comes first in unknown.json, yet the bad second entry must
        // keep it from being written.
        EXPECT_FALSE(fs::exists(dir / "out" / "click.wav")) << "nothing made from a bad table";
    }
}

}  // namespace
