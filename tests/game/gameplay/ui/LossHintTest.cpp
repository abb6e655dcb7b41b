// The loss screen's hint comes from the run that was lost, the likeliest fault first.
#include <gtest/gtest.h>

#include <string>

#include "game/gameplay/characters/CombatFixture.h"
#include "game/gameplay/level_system/LevelController.h"
#include "game/gameplay/ui/LossHint.h"
#include "game/template/progression/DataManager.h"

namespace {

using CombatTesting::CombatFixture;
using CombatTesting::EnemyType;
using CombatTesting::HeroeType;
using Korvex::LevelSystem::LevelController;

// Sets up a lost run piece by piece: a chapter with a leading element, summoned heroes and worn
// equipment. Each test removes one more fault than the one before, so the next hint in the order
// comes to light.
struct LossHintTest : CombatFixture {
    // A chapter of mostly Ice zombies (the boss plain), loaded as the one played.
    void IceChapter() {
        // Two of the three zombie records are Ice, which makes it the leading element; the third
        // and the boss are given none.
        Build({Chapter({LevelTesting::Record(EnemyType::NormalZombie, 100, 1, ElementType::Ice),
                        LevelTesting::Record(EnemyType::HuntingZombie, 100, 1, ElementType::Ice),
                        LevelTesting::Record(EnemyType::TankingZombie)},
                       12, {LevelTesting::Record(EnemyType::Boss_Chapter_1)})});
        LevelController::LoadChapter(0);
        MainHero();
    }
    static void WornItemAtLevel(int level) {
        auto& store = *TemplateSystems::DataManager::Instance();
        // Writes to the same slot every time, so a second call replaces the worn item and does not
        // add another.
        store.GetOrAddHeroRecord("0")->Equipment["SubWeapon"] =
            std::make_shared<TemplateSystems::EquipmentItemData>(
                TemplateSystems::EquipmentItemData{"100002", level, 0, 5, {}});
    }
};

TEST_F(LossHintTest, WithoutAHeroSummonedItSaysHeroesFightOnTheirOwn) {
    // MainHero puts the main hero in place, yet the hint still says no hero was summoned: the main
    // hero does not count as one.
    IceChapter();
    EXPECT_EQ(LossHint::ForThisRun(),
              "No hero was summoned. Heroes fight on their own: take hero cards first.");
}

TEST_F(LossHintTest, WithNoHeroThatBeatsTheChaptersElementItNamesTheOneThatDoes) {
    IceChapter();
    Summon(HeroeType::Archer);  // Wind: strong against Fire, not Ice
    const std::string hint = LossHint::ForThisRun();
    // Looks for pieces of the sentence, because colour codes stand between them and are not what
    // is tested.
    EXPECT_NE(hint.find("Most zombies here are <color="), std::string::npos) << hint;
    EXPECT_NE(hint.find(">Ice</color>"), std::string::npos) << hint;
    EXPECT_NE(hint.find(">Fire</color> heroes beat them"), std::string::npos) << hint;
}

TEST_F(LossHintTest, WithTheRightElementItPointsAtItemsNeverLevelledThenAtTalents) {
    IceChapter();
    Summon(HeroeType::Mage);  // Fire beats Ice
    // With a hero that beats Ice in place, the first two hints no longer apply, and an item at
    // level 0 brings up the third.
    WornItemAtLevel(0);
    EXPECT_EQ(LossHint::ForThisRun(),
              "Your items were never levelled: level them up under Equipment.");
    // Level 2 replaces level 0, so no unlevelled item is left and the last, general hint remains.
    WornItemAtLevel(2);
    EXPECT_EQ(LossHint::ForThisRun(),
              "Talents and the shop make every hero stronger for the next try.");
}

}  // namespace
