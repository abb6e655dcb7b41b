/*
 * Reads sounds.json against the assets of the build and checks that the shipped table covers the
 * sounds the game plays, that clip lengths stay within bounds, and that damaged copies give a
 * fault at the right place. The fixture sets the asset folder when it is constructed, before a
 * test can call Load. Load writes the shipped table, changed by the test's lambda if there is one,
 * to a temporary folder, reads it back and leaves the faults in `report` until the next call.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "ProcessTest.h"
#include "engine/io/AssetLoader.h"
#include "engine/io/ContentReport.h"
#include "engine/io/DataPaths.h"
#include "engine/io/Json.h"
#include "engine/io/TempDirectory.h"
#include "engine/media/WavFile.h"
#include "game/gameplay/data/ContentLoad.h"
#include "game/gameplay/data/GameContent.h"
#include "game/gameplay/data/loaders/SoundsLoader.h"
#include "tests/game/gameplay/data/ShippedContent.h"

namespace Korvex {
namespace {

using Engine::ContentReport;
using Engine::Json::Value;

// sounds.json, shipped or changed in a temporary copy, read against the build's assets.
struct SoundsContent : ProcessTest {
    // Clip names such as "sounds/click.wav" are relative to this folder.
    SoundsContent() { Engine::DataPaths::SetAssetDir(LANEHOLD_ASSET_DIR); }
    GameContent Load(const std::function<void(Value&)>& change = nullptr) {
        Value value = Testing::ReadShipped("sounds.json");
        if (change) {
            change(value);
        }
        std::ofstream(dir / "sounds.json", std::ios::binary | std::ios::trunc) << value.dump(2);
        // Starts empty, so the faults of one case are not found again in the next.
        report = ContentReport();
        ContentLoad load(dir.Path(), report);
        GameContent content;
        LoadSoundsContent(load, content);
        return content;
    }
    // The pointer leads into `content` and is good only while that object lives, so the tests keep
    // the loaded content in a local. The first entry with the name wins; null means there is none.
    const Sound* Find(const GameContent& content, std::string_view name) {
        for (const Sound& s : content.soundsTable.sounds) {
            if (s.name == name) {
                return &s;
            }
        }
        return nullptr;
    }

    Engine::Testing::TempDirectory dir;
    ContentReport report;
};

TEST_F(SoundsContent, EverySoundTheGamePlaysIsAFileTheBuildMade) {
    const GameContent content = Load();
    ASSERT_TRUE(report.Ok()) << report.ToString();
    // The names come from a function, not from a list kept here, so a name added there is checked
    // without touching this test.
    for (std::string_view name : SoundsTheGamePlays()) {
        const Sound* sound = Find(content, name);
        ASSERT_NE(sound, nullptr) << name;
        EXPECT_EQ(sound->audioType, AudioType::Sound) << name;
        ASSERT_NE(sound->Clip, nullptr) << name;
        const auto file = Engine::AssetLoader::Resolve(sound->Clip->Name());
        // `file` is tested first, because a name that does not resolve leaves nothing to
        // dereference.
        ASSERT_TRUE(file && std::filesystem::is_regular_file(*file)) << sound->Clip->Name();
        // Short and soft: an effect is over within a few seconds.
        EXPECT_GT(sound->Clip->Length(), 0.02f) << name;
        EXPECT_LT(sound->Clip->Length(), 3.0f) << name;
    }
}

TEST_F(SoundsContent, TheMusicIsOneLoopOfAtLeastAMinute) {
    const GameContent content = Load();
    // Counted because a table without music would pass the loop with nothing checked.
    int music = 0;
    for (const Sound& s : content.soundsTable.sounds) {
        if (s.audioType != AudioType::Music) {
            continue;
        }
        ++music;
        EXPECT_TRUE(s.loop) << s.name;
        ASSERT_NE(s.Clip, nullptr);
        EXPECT_GE(s.Clip->Length(), 60.0f) << "a five-minute chapter should not hear it often";
    }
    EXPECT_EQ(music, 1);
}

TEST_F(SoundsContent, BrokenEntriesAreReportedWithTheirPlaceAndLeftOut) {
    struct Case {
        const char* what;
        std::function<void(Value&)> change;
        std::string expected;
    };
    // The indices rest on the shipped order: entry 0 is the music, 1 is Click and 2 is Popup.
    // Erasing entry 1 therefore removes a sound the game plays, and erasing entry 0 removes the
    // only music.
    const Case cases[] = {
        {"a name twice", [](Value& v) { v["sounds"][2]["name"] = "Click"; },
         "sounds[2]: sound \"Click\" is already described by sounds[1]"},
        {"an unknown kind", [](Value& v) { v["sounds"][1]["audioType"] = "Noise"; },
         "sounds[1].audioType: unknown value \"Noise\""},
        {"a clip outside the assets", [](Value& v) { v["sounds"][1]["clip"] = "../secret.wav"; },
         "sounds[1].clip: must be a file inside the asset folder"},
        {"too loud", [](Value& v) { v["sounds"][1]["volume"] = 1.5; },
         "sounds[1].volume: must be within 0..1"},
        {"a misspelt member", [](Value& v) { v["sounds"][1]["volumes"] = 0.5; },
         "sounds[1].volumes: unknown member \"volumes\""},
        {"a played sound missing", [](Value& v) { v["sounds"].erase(1); },
         "sounds: no sound named \"Click\": the game plays it"},
        {"no music", [](Value& v) { v["sounds"].erase(0); }, "sounds: no entry of type Music"},
    };
    for (const Case& c : cases) {
        const GameContent content = Load(c.change);
        // A change may cause other faults too; the case asks only that the expected one is among
        // them.
        EXPECT_NE(report.ToString().find("sounds.json: " + c.expected), std::string::npos)
            << c.what << "\n"
            << report.ToString();
    }
    // The entry with the repeated name is left out: play() would never reach it.
    const GameContent twice = Load([](Value& v) { v["sounds"][2]["name"] = "Click"; });
    EXPECT_EQ(Find(twice, "Popup"), nullptr);
    // This is the clip of entry 1, so the first description of a name is the one that stays.
    EXPECT_EQ(Find(twice, "Click")->Clip->Name(), "sounds/click.wav");
}

}  // namespace
}  // namespace Korvex
