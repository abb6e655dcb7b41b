/*
 * Follows a boss through the level's interface, from entrance to death. The first test spawns the
 * boss early, takes its behaviour from the bar itself, and damages it while checking the bar, the
 * lane's tint and the sounds. The second test needs no boss: it asks for display names by object
 * name.
 */
#include <gtest/gtest.h>

#include "engine/io/DataPaths.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/gameplay/enemy/BaseEnemyBehavior.h"
#include "game/gameplay/level_system/ActiveRoom.h"
#include "game/gameplay/ui/BossHealthBar.h"
#include "game/scene/LoadingScene.h"
#include "game/template/core/Audio_Manager.h"
#include "tests/game/scene/GameSceneFixture.h"
#include "tests/game/template/screens/ScreenPicture.h"

namespace {

using Korvex::BossHealthBar;
using Korvex::LevelSystem::ActiveRoom;

// A first launch in chapter 1, its boss called in early.
struct BossBar : GameSceneFixture {
    BossBar() {
        Engine::DataPaths::SetAssetDir(LANEHOLD_ASSET_DIR);  // the pictures of the effects
        Lanehold::LoadingScene::BuildServices(world);
        Seconds(0.5);
    }
    BossHealthBar& Bar() { return *world.FindObject("Boss Bar")->GetComponent<BossHealthBar>(); }
    int64_t Started(const char* name) {
        const auto& counts = Audio_Manager::instance->StartCounts();
        const auto it = counts.find(name);
        return it == counts.end() ? 0 : it->second;
    }
};

TEST_F(BossBar, TheBossEntersWithAVeilItsNamedBarFollowsItsHealthAndItsDeathBursts) {
    EXPECT_FALSE(Bar().Showing()) << "no boss, no bar";
    ActiveRoom::SpawnEnemyBoss();
    // Read without running a frame, so the bar must take up the boss during the spawn call itself.
    Korvex::Combat::BaseEnemyBehavior* boss = Bar().Boss();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(Bar().nameText->Text(), "Horned Butcher");
    EXPECT_EQ(Started("sfx_ui_alert"), 1);
    Seconds(0.3);
    EXPECT_GT(Bar().TintAlpha(), 0.1f) << "the lane darkens as it steps in";
    ScreenPicture(world, "boss_entrance.png");
    // A full entrance on top of the 0.3 seconds already run is sure to pass its end, so the tint
    // must be exactly zero.
    Seconds(BossHealthBar::kEntranceSeconds);
    EXPECT_TRUE(Bar().Showing());
    EXPECT_EQ(Bar().TintAlpha(), 0.0f) << "and clears";

    // Half of the maximum from full health should leave the slider at 0.5; the check allows 0.02
    // either way.
    boss->TakeDamage(boss->MaxHealth() * 0.5f, {}, {}, HitType::Hit);
    loop.RunFrame();
    EXPECT_NEAR(Bar().bar->Value(), 0.5f, 0.02f);

    const int64_t booms = Started("sfx_eff_boss_death");
    // Half the health is left and the blow is worth all of it, so it kills with damage to spare.
    // The local boss pointer is not used after this, as the bar drops its own by the next frame.
    boss->TakeDamage(boss->MaxHealth(), {}, {}, HitType::Hit);
    loop.RunFrame();
    EXPECT_FALSE(Bar().Showing()) << "gone with the boss";
    EXPECT_EQ(Bar().Boss(), nullptr);
    EXPECT_EQ(Started("sfx_eff_boss_death"), booms + 1);
    Seconds(0.15);
    ScreenPicture(world, "boss_death.png");
    Seconds(1.0);
    // Counted again a second later, to catch a burst that repeats after the death frame.
    EXPECT_EQ(Started("sfx_eff_boss_death"), booms + 1) << "one burst";
}

TEST_F(BossBar, ABossWithoutADisplayNameIsCalledBoss) {
    EXPECT_EQ(BossHealthBar::DisplayNameOf("Boss_Chapter_2(Clone)"), "Frost Warden");
    // An object name without a display name of its own falls back to "Boss", and so does an empty
    // one.
    EXPECT_EQ(BossHealthBar::DisplayNameOf("NormalZombie(Clone)"), "Boss");
    EXPECT_EQ(BossHealthBar::DisplayNameOf(""), "Boss");
}

}  // namespace
