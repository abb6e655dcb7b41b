// Kills a process that equips, unequips and levels up items through the progression store at
// random moments, and checks after every kill that a fresh store finds every item exactly once
// and a coin balance that matches the levels bought.
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "engine/io/TempDirectory.h"
#include "game/template/progression/DataManager.h"
#include "game/template/progression/ProgressionTestSupport.h"
#include "tools/HelperChild.h"

namespace {

namespace fs = std::filesystem;
using namespace ProgressionTesting;
using Engine::Prefs;

// The number of purchases the child reported.
int Bought(const std::string& text) {
    return HelperTesting::Occurrences(text, "bought\n");
}

struct Tally {
    int items = 0;
    int levels = 0;     // the sum of the item levels: one per purchase
    int64_t spent = 0;  // what all those levels cost from level 0
};

Tally Count(const DataManager& store) {
    // The cost of reaching level L from 0: each step l -> l + 1 costs GetPriceInfo(l + 1).
    auto cost = [&](int level) {
        int64_t sum = 0;
        for (int l = 0; l < level; ++l) {
            sum += store.GetPriceInfo(l + 1);
        }
        return sum;
    };
    Tally t;
    auto add = [&](const EquipmentItemRef& item) {
        if (item) {
            ++t.items;
            t.levels += item->Level;
            t.spent += cost(item->Level);
        }
    };
    for (const auto& item : store.BagEquipmentData()) {
        add(item);
    }
    for (const auto& [id, hero] : store.HeroEquipmentData()) {
        for (const auto& [slot, item] : hero->Equipment) {
            add(item);
        }
    }
    return t;
}

TEST(StoreCrashTest, AKilledStoreNeitherDuplicatesNorLosesItemsOrCoins) {
    Engine::Testing::TempDirectory dir;
    const fs::path file = dir / "prefs.json";
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> runMilliseconds(10, 220);
    Engine::LogCapture quiet;

    constexpr int kStartCoins = 50000000;
    // Items of high rarities, so there are many levels to buy.
    const std::vector<const char*> grades = {"101001", "101002", "131010", "151011",
                                             "120905", "140807", "110803", "100702"};
    {
        ASSERT_TRUE(Prefs::Open(file));
        DataManager store(ContentTables());
        store.LoadData();  // the first-run gift: two more items
        for (const char* id : grades) {
            const EquipmentInfData* g = store.GetEquipmentInfo(id);
            ASSERT_NE(g, nullptr) << id;
            store.BagEquipmentData().push_back(Item(g->ID, 0, g->HP, g->Damage, g->Rarity));
        }
        DataManager::Change change;
        store.SaveData();
        DataManager::AddCoins(kStartCoins - DataManager::COINS);
    }
    Prefs::Close();
    const int itemCount = static_cast<int>(grades.size()) + 2;

    int bought = 0;  // purchases found in storage after the last kill
    for (int round = 0; round < 30; ++round) {
        HelperTesting::Child child = HelperTesting::StartHelper(
            "store-crash", {file.string(), LANEHOLD_CONTENT_DIR, std::to_string(random())});
        ASSERT_GT(child.pid, 0);
        const int reported = Bought(HelperTesting::RunUntilKilled(
            child, std::chrono::milliseconds(runMilliseconds(random)), "ready\n"));

        ASSERT_TRUE(Prefs::Open(file));
        ASSERT_FALSE(Prefs::HasKey("HeroEquipment.corrupt")) << "round " << round;
        ASSERT_FALSE(Prefs::HasKey("BagEquipment.corrupt")) << "round " << round;
        DataManager store(ContentTables());
        store.LoadData();
        const Tally now = Count(store);
        ASSERT_EQ(now.items, itemCount) << "round " << round;
        ASSERT_EQ(static_cast<int64_t>(kStartCoins) - DataManager::COINS, now.spent)
            << "round " << round;
        // Every reported purchase is stored; one more may be stored that the kill kept the child
        // from reporting.
        ASSERT_GE(now.levels - bought, reported) << "round " << round;
        ASSERT_LE(now.levels - bought, reported + 1) << "round " << round;
        bought = now.levels;
        Prefs::Close();
    }
    EXPECT_GT(bought, 0) << "no purchase was ever completed";
}

}  // namespace
