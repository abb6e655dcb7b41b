// Kills a process that plays the between-levels screens of the real game scene (equip,
// unequip, level-up, merge, talent, stat level, random unlock) at random moments, and checks
// after every kill that storage holds exactly what the finished actions made: no item lost or
// doubled, every coin spent accounted for by something stored.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/ContentReport.h"
#include "engine/io/Prefs.h"
#include "engine/io/TempDirectory.h"
#include "game/gameplay/data/ContentLoad.h"
#include "game/template/core/PlayerPrefsManager.h"
#include "game/template/progression/ItemId.h"
#include "game/template/progression/ProgressionTestSupport.h"
#include "tools/HelperChild.h"

namespace {

namespace fs = std::filesystem;
using namespace ProgressionTesting;
using Engine::Prefs;

// What storage says was done, and what it cost.
struct Ledger {
    int64_t weight = 0;  // an item of rarity step s weighs 3^s: a merge keeps the sum
    int items = 0;
    int actions = 0;    // levels bought, merges, unlocks
    int64_t spent = 0;  // the coins all of it cost
};

Ledger Read(const DataManager& store, const ShopContent& shop, int startItems) {
    Ledger l;
    auto itemCost = [&](int level) {
        int64_t sum = 0;
        for (int i = 0; i < level; ++i) {
            sum += store.GetPriceInfo(i + 1);
        }
        return sum;
    };
    auto add = [&](const EquipmentItemRef& item) {
        if (!item) {
            return;
        }
        ++l.items;
        l.weight += static_cast<int64_t>(std::pow(3.0, ItemId::RarityStep(item->Id).value_or(0)));
        l.actions += item->Level;
        l.spent += itemCost(item->Level);
    };
    for (const auto& item : store.BagEquipmentData()) {
        add(item);
    }
    for (const auto& [id, hero] : store.HeroEquipmentData()) {
        for (const auto& [slot, item] : hero->Equipment) {
            add(item);
        }
        for (int level : {hero->Talents.LevelAttack, hero->Talents.LevelHP}) {
            l.actions += level;
            for (int i = 1; i <= level; ++i) {
                l.spent += store.GetTalentPrice(i);
            }
        }
    }
    l.actions += (startItems - l.items) / 2;  // each merge takes three and gives one
    for (const auto& button : shop.statButtons) {
        const int level = UISystems::PlayerPrefsManager::GetLevel(button._type);
        l.actions += level;
        l.spent += static_cast<int64_t>(button._price) * level;
    }
    for (size_t i = 1; i < shop.items.size(); ++i) {
        if (UISystems::PlayerPrefsManager::GetItemUnlockedState(static_cast<int>(i)) == 1) {
            ++l.actions;
            l.spent += shop.itemPrice;
        }
    }
    return l;
}

TEST(ScreensCrashTest, AKilledMenuNeitherLosesNorDoublesItemsOrCoins) {
    Engine::Testing::TempDirectory dir;
    const fs::path file = dir / "prefs.json";
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> runMilliseconds(0, 450);
    Engine::LogCapture quiet;
    Engine::ContentReport report;
    const auto content = Korvex::ContentLoad::LoadAll(LANEHOLD_CONTENT_DIR, report);
    ASSERT_TRUE(report.Ok());
    const ShopContent& shop = content->shopContent;

    constexpr int kStartCoins = 20000000;
    // Triples to merge and single items to level.
    const std::vector<const char*> grades = {"100001", "100001", "100001", "100001", "110003",
                                             "110003", "110003", "150011", "130009", "140807"};
    {
        ASSERT_TRUE(Prefs::Open(file));
        Prefs::SetInt("First", 1);
        DataManager store(ContentTables());
        store.LoadData();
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
    const int startItems = static_cast<int>(grades.size()) + 2;
    int64_t startWeight = 0;
    {
        ASSERT_TRUE(Prefs::Open(file));
        DataManager store(ContentTables());
        store.LoadData();
        startWeight = Read(store, shop, startItems).weight;
        Prefs::Close();
    }

    int done = 0;
    for (int round = 0; round < 12; ++round) {
        HelperTesting::Child child = HelperTesting::StartHelper(
            "screens-crash", {file.string(), LANEHOLD_CONTENT_DIR, std::to_string(random())});
        ASSERT_GT(child.pid, 0);
        // Killed a while after its first completed action, so every round has one to check.
        const int reported = HelperTesting::Occurrences(
            HelperTesting::RunUntilKilled(child, std::chrono::milliseconds(runMilliseconds(random)),
                                          "done\n"),
            "done\n");

        ASSERT_TRUE(Prefs::Open(file));
        ASSERT_FALSE(Prefs::HasKey("HeroEquipment.corrupt")) << "round " << round;
        ASSERT_FALSE(Prefs::HasKey("BagEquipment.corrupt")) << "round " << round;
        DataManager store(ContentTables());
        store.LoadData();
        const Ledger now = Read(store, shop, startItems);
        ASSERT_EQ(now.weight, startWeight) << "round " << round << ": an item was lost or doubled";
        ASSERT_EQ(static_cast<int64_t>(kStartCoins) - DataManager::COINS, now.spent)
            << "round " << round;
        // Every reported action is stored; one more may be that the kill kept from reporting.
        ASSERT_GE(now.actions - done, reported) << "round " << round;
        ASSERT_LE(now.actions - done, reported + 1) << "round " << round;
        done = now.actions;
        Prefs::Close();
    }
    EXPECT_GT(done, 0) << "no action was ever completed";
}

}  // namespace
