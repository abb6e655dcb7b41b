// The moments the game celebrates, each with its burst, its sound and its motion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/DataPaths.h"
#include "engine/media/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Rectangle.h"
#include "engine/ui/System.h"
#include "game/gameplay/characters/HeroeType.h"
#include "game/gameplay/core/PlayerController.h"
#include "game/gameplay/extra_components/particle_system/ParticlesController.h"
#include "game/gameplay/ui/UiBurst.h"
#include "game/scene/LoadingScene.h"
#include "game/template/core/Audio_Manager.h"
#include "game/template/core/UIManager.h"
#include "game/template/menu/MergeCompletePopup.h"
#include "game/template/menu/MergeUI.h"
#include "game/template/progression/ProgressionTestSupport.h"
#include "game/template/shop/UIShopBtn.h"
#include "tests/game/scene/GameSceneFixture.h"
#include "tests/game/template/screens/ScreenPicture.h"

namespace {

using UISystems::UIManager;

// A name that has never started has no entry in the map, so it is looked up with find and reported
// as 0; at() would throw for it.
int64_t Started(const char* name) {
    const auto& counts = Audio_Manager::instance->StartCounts();
    const auto it = counts.find(name);
    return it == counts.end() ? 0 : it->second;
}

// Reads the manager afresh at each call and checks no pointer, so it can be used only once the
// screens exist.
const Korvex::UiBurst& Burst() {
    return *UIManager::Instance()->celebration;
}

// The centre of the burst's pieces as they fly (its layer's space).
glm::vec2 PiecesCentre() {
    // The mean of the positions. It needs at least one piece: with none it divides zero by zero
    // and the result compares as false, so callers first assert that the burst is playing.
    glm::vec2 sum(0.0f);
    for (const auto& piece : Burst().Pieces()) {
        sum += piece.position;
    }
    return sum / static_cast<float>(Burst().Pieces().size());
}

// A first launch in its level (a returning player's menu for the menus' moments).
struct Celebration : GameSceneFixture {
    // The flag reaches the base fixture before this body runs, so the world exists by the time the
    // services are built in it. The asset folder is set before them.
    explicit Celebration(bool returning = false) : GameSceneFixture(returning) {
        Engine::DataPaths::SetAssetDir(LANEHOLD_ASSET_DIR);
        Lanehold::LoadingScene::BuildServices(world);
        Seconds(0.5);
    }
};
struct MenuCelebration : Celebration {
    MenuCelebration() : Celebration(true) {}
};

TEST_F(Celebration, ALevelUpBurstsOverTheCardsWithItsSound) {
    ASSERT_FALSE(Burst().Playing());
    // This much experience brings the level-up within a single frame; the MENUGAME state asserted
    // below is the sign that it came.
    Korvex::PlayerController::StatsManager()->AddExperience(1e5);
    loop.RunFrame();
    ASSERT_EQ(UIManager::gameState, UISystems::GameState::MENUGAME);
    EXPECT_EQ(Started("sfx_ui_level_up"), 1);
    EXPECT_TRUE(Burst().Playing());
    Seconds(0.2);
    ScreenPicture(world, "level_up.png");
    Seconds(2.0);
    // By now 2.2 seconds have passed since the burst was seen playing.
    EXPECT_FALSE(Burst().Playing()) << "a moment, not a state";
}

TEST_F(Celebration, AWinPlaysTheConfettiOfTheWinScreenAndABurst) {
    UIManager& screens = *UIManager::Instance();
    // Without this the loop below would pass over an empty list and prove nothing.
    ASSERT_GE(screens.effectCompletes.size(), 2u) << "the win screen's effects are authored";
    screens.SetLevelComplete(3);
    for (const auto& effect : screens.effectCompletes) {
        ASSERT_TRUE(effect);
        EXPECT_TRUE(effect->IsPlaying());
    }
    EXPECT_TRUE(Burst().Playing());
    EXPECT_EQ(Started("Level_Complete"), 1);
    Seconds(0.4);
    ScreenPicture(world, "win.png");
}

TEST_F(Celebration, ASummonedHeroArrivesInAFlashWithItsSound) {
    // The level may have particles of its own already, so the arrival is measured as one more than
    // this count.
    const int before = Korvex::ParticlesController::ActiveParticlesCount();
    Korvex::PlayerController::Instance()->SpawnCharacter(Korvex::HeroeType::Archer);
    EXPECT_EQ(Started("sfx_eff_hero_summon"), 1);
    EXPECT_EQ(Korvex::ParticlesController::ActiveParticlesCount(), before + 1);
    Seconds(0.1);
    ScreenPicture(world, "hero_arrives.png");
    // The main hero placed at a level's start is no arrival.
    Korvex::PlayerController::Instance()->Reload();
    // The count of starts only adds up, so a value still at 1 means that Reload started no second
    // summon sound.
    EXPECT_EQ(Started("sfx_eff_hero_summon"), 1);
}

TEST_F(MenuCelebration, APurchaseBurstsFromTheButtonBoughtAndAMergeFromItsNewItem) {
    ASSERT_EQ(UIManager::gameState, UISystems::GameState::MENU);
    // Coins come first so that the purchase below can be paid for.
    TemplateSystems::DataManager::AddCoins(10000);
    UIManager::Instance()->SetShop();
    Seconds(0.3);
    auto& energy = *world.FindObject("Stat LEVELEnergy")->GetComponent<UIShopBtn>();
    energy.Buy();
    EXPECT_EQ(Started("sfx_ui_purchase"), 1);
    ASSERT_TRUE(Burst().Playing());
    // No frame has run since the purchase, so the layout is brought up to date by hand before any
    // bounds are read. Running a frame instead would let the pieces fly on from where they began.
    Engine::Ui::System::UpdateLayout();
    const glm::vec2 button = energy.Object()
                                 .GetComponentInChildren<Engine::Ui::Button>()
                                 ->Object()
                                 .GetComponent<Engine::Ui::Rectangle>()
                                 ->CanvasBounds()
                                 .Center();
    // Pieces are placed relative to the layer while both bounds are in canvas space, so the
    // layer's centre is taken off the button's. A button centred at (300, 120) over a layer
    // centred at (100, 20) would put the pieces around (200, 100).
    const glm::vec2 layer =
        Burst().Object().GetComponent<Engine::Ui::Rectangle>()->CanvasBounds().Center();
    EXPECT_LT(glm::length(PiecesCentre() - (button - layer)), 1.0f) << "from the price pressed";
    Seconds(0.15);
    ScreenPicture(world, "purchase.png");
    // Gives the purchase's burst time to end before the merge is asked for its own.
    Seconds(2.0);

    UIManager::Instance()->CloseShop();
    std::vector<MergeUI*> merges;
    world.FindAll(merges, true);
    MergeUI* merge = merges.empty() ? nullptr : merges.front();
    ASSERT_NE(merge, nullptr);
    ASSERT_TRUE(merge->mergeCompletePopup);
    merge->mergeCompletePopup->Setup(ProgressionTesting::Item("100102"));
    EXPECT_EQ(Started("sfx_ui_merge"), 1);
    EXPECT_TRUE(Burst().Playing());
    // Read before any frame has run since Setup, so this is the scale the motion starts from.
    // After 0.65 seconds it must have reached exactly its full size.
    EXPECT_LT(merge->mergeCompletePopup->Object().GetTransform().LocalScale().x, 1.0f)
        << "the popup pops in";
    Seconds(0.15);
    ScreenPicture(world, "merge.png");
    Seconds(0.5);
    EXPECT_FLOAT_EQ(merge->mergeCompletePopup->Object().GetTransform().LocalScale().x, 1.0f);
}

}  // namespace
