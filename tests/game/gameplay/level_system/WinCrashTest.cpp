// Kills a headless run at random instants while it wins level after level, and checks after every
// kill that the save parses and holds either the state before the win being stored or the state
// after it: the chapter, the gold and the rewards all old, or all new.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "engine/io/TempDirectory.h"
#include "game/gameplay/data/ContentLoad.h"
#include "game/template/progression/DataManager.h"
#include "tools/HelperChild.h"

namespace {

namespace fs = std::filesystem;
using Engine::Prefs;
using TemplateSystems::DataManager;

struct Stored {
    int chapter = 0;
    int coins = 0;
    size_t bag = 0;
};

// The last state the child reported, and the win it was storing when it was killed, if any.
struct Report {
    bool any = false;
    Stored last;
    bool storing = false;
    Stored next;  // its bag is not known: a win adds one or more items to it
};

Report Parse(const std::string& text) {
    Report report;
    std::istringstream lines(text);
    std::string word;
    while (lines >> word) {
        if (word == "state") {
            lines >> report.last.chapter >> report.last.coins >> report.last.bag;
            report.any = true;
            report.storing = false;
        } else if (word == "next") {
            lines >> report.next.chapter >> report.next.coins;
            report.storing = true;
        }
    }
    return report;
}

Stored Read(const fs::path& file, const TemplateSystems::ProgressionTables& tables) {
    EXPECT_TRUE(Prefs::Open(file));
    DataManager store(tables);
    store.LoadData();
    const Stored stored{store.GetLevel(), DataManager::COINS, store.BagEquipmentData().size()};
    Prefs::Close();
    return stored;
}

bool CorruptFileSetAside(const fs::path& dir) {
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().filename().string().find(".corrupt") != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST(WinCrashTest, AKilledWinStoresItsChapterRewardsAndGoldTogetherOrNotAtAll) {
    Engine::Testing::TempDirectory dir;
    const fs::path file = dir / "prefs.json";
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // Each round is killed a short random while after the child reported something: after one
    // to three stored wins (kills while it plays or stores the next), or just as it starts
    // storing a win.
    std::uniform_int_distribution<int> runMilliseconds(0, 12);
    std::uniform_int_distribution<int> afterReports(1, 3);
    std::bernoulli_distribution whileStoring(0.4);
    Engine::LogCapture quiet;
    Engine::ContentReport report;
    const TemplateSystems::ProgressionTables tables =
        Korvex::ContentLoad::LoadAll(LANEHOLD_CONTENT_DIR, report)->progressionTables;
    ASSERT_TRUE(report.Ok()) << report.ToString();

    Stored known;  // what the save held after the last kill
    int wins = 0;
    int caughtStoring = 0;
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        HelperTesting::Child child = HelperTesting::StartHelper(
            "win-crash", {file.string(), LANEHOLD_CONTENT_DIR, std::to_string(random())});
        ASSERT_GT(child.pid, 0);
        const bool atStore = whileStoring(random);
        const Report said = Parse(HelperTesting::RunUntilKilled(
            child, std::chrono::milliseconds(runMilliseconds(random)), atStore ? "next " : "state ",
            atStore ? 1 : afterReports(random)));
        ASSERT_FALSE(CorruptFileSetAside(dir.Path())) << "the save no longer parsed";
        const Stored now = Read(file, tables);
        ASSERT_EQ(quiet.Count(Engine::LogLevel::Error), 0u) << quiet.Entries().back().text;
        const Stored old = said.any ? said.last : known;
        const bool allOld =
            now.chapter == old.chapter && now.coins == old.coins && now.bag == old.bag;
        const bool allNew = said.storing && now.chapter == said.next.chapter &&
                            now.coins == said.next.coins && now.bag >= old.bag;
        ASSERT_TRUE(allOld || allNew)
            << "stored chapter " << now.chapter << ", coins " << now.coins << ", bag " << now.bag
            << "; before the win " << old.chapter << ", " << old.coins << ", " << old.bag
            << (said.storing ? "; the win stores chapter " + std::to_string(said.next.chapter) +
                                   ", coins " + std::to_string(said.next.coins)
                             : std::string("; no win under way"));
        caughtStoring += said.storing ? 1 : 0;
        wins += now.chapter - known.chapter;
        known = now;
    }
    EXPECT_GT(wins, 0) << "levels were won between the kills";
    EXPECT_GT(caughtStoring, 0) << "some kills came while a win was being stored";
}

}  // namespace
