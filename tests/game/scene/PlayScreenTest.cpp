#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/KeyShortcut.h"
#include "engine/ui/Label.h"
#include "engine/ui/System.h"
#include "game/gameplay/core/ClickerController.h"
#include "game/gameplay/core/GameManager.h"
#include "game/gameplay/core/PlayerStatsManager.h"
#include "game/gameplay/skills/PlayerControllerSeam.h"
#include "game/gameplay/skills/SkillManager.h"
#include "game/scene/ScreensBuilder.h"
#include "game/template/core/PlayerPrefsManager.h"
#include "game/template/screens/SkillCardButtons.h"
#include "tests/game/scene/GameSceneFixture.h"

namespace {

using Korvex::ClickerController;
using Korvex::PlayerControllerSeam;
using Korvex::SkillManager;
using UISystems::GameState;
using UISystems::UIManager;

// The game scene on a first launch: the chapter runs; taps go to the real tap button.
struct PlayScreenTest : GameSceneFixture {
    PlayScreenTest() {
        // The combo tutorial step is not what these tests are about.
        UISystems::PlayerPrefsManager::SaveTutorial(0);
        tap = world.FindObject("Tap Button")->GetComponent<Engine::Ui::Button>();
        cards = world.FindObject("MENUGAME")->GetComponent<UISystems::SkillCardButtons>();
    }
    // Taps a second apart (no combo) until the base levels up.
    void TapToLevelUp() {
        const int level = Stats().Level();
        for (int i = 0; i < 40 && Stats().Level() == level; ++i) {
            ASSERT_TRUE(Engine::Ui::System::Click(*tap));
            Seconds(1.2);
        }
        ASSERT_GT(Stats().Level(), level);
    }
    static Korvex::PlayerStatsManager& Stats() { return *PlayerControllerSeam::StatsManager(); }

    Engine::Ui::Button* tap = nullptr;
    UISystems::SkillCardButtons* cards = nullptr;
};

TEST_F(PlayScreenTest, TapsFillTheBarAndALevelUpOffersThreeCardsThatTeachASkill) {
    ASSERT_EQ(UIManager::gameState, GameState::GAME);
    ASSERT_NE(cards, nullptr);
    ASSERT_TRUE(Engine::Ui::System::Click(*tap));
    // Level 1 costs the base experience times the growth factor of content/game_config.json.
    EXPECT_EQ(world.FindObject("Experience")->GetComponent<Engine::Ui::Label>()->Text(),
              "60 / 870");
    TapToLevelUp();
    EXPECT_EQ(UIManager::gameState, GameState::MENUGAME);
    EXPECT_TRUE(Korvex::GameManager::Instance()->IsGamePaused());
    ASSERT_EQ(cards->Shown().size(), 3u);
    // A hero card first (the archer or the mage in the first chapter), then two passive ones.
    EXPECT_EQ(cards->Shown()[0].skillType, ::SkillType::SpawnHero);
    for (size_t i = 0; i < 3; ++i) {
        const auto& card = cards->cards[i];
        EXPECT_EQ(card.nameText->Text(), cards->Shown()[i].cardName);
        EXPECT_FALSE(card.descriptionText->Text().empty());
    }
    // While the cards show, a tap where the tap button is reaches neither it nor a card.
    Seconds(0.7);
    const double experience = Stats().CurrentExperience();
    EXPECT_FALSE(Engine::Ui::System::Click(*tap));
    EXPECT_EQ(Stats().CurrentExperience(), experience);
    EXPECT_EQ(UIManager::gameState, GameState::MENUGAME);
    const std::string picked = cards->Shown()[1].cardId;
    ASSERT_TRUE(Engine::Ui::System::Click(*cards->cards[1].button));
    // A second press of the same showing does nothing.
    cards->Pick(1);
    const auto& learned = SkillManager::Instance()->GetSkills();
    ASSERT_EQ(learned.size(), 1u);
    EXPECT_EQ(learned[0].skillData->Id, picked);
    EXPECT_EQ(learned[0].level, 1);
    EXPECT_EQ(UIManager::gameState, GameState::GAME);
    EXPECT_FALSE(Korvex::GameManager::Instance()->IsGamePaused());
}

TEST_F(PlayScreenTest, ALevelUpWithNothingToOfferGoesBackToPlay) {
    SkillManager::Instance()->database = std::make_shared<Korvex::SkillDatabase>();
    Engine::LogCapture log;
    TapToLevelUp();
    EXPECT_EQ(UIManager::gameState, GameState::GAME);
    EXPECT_FALSE(Korvex::GameManager::Instance()->IsGamePaused());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "No skill to offer"));
    // Play goes on: the next tap counts.
    Seconds(0.7);
    EXPECT_TRUE(Engine::Ui::System::Click(*tap));
}

TEST_F(PlayScreenTest, ANewLevelForgetsTheSkillsAndTheCombo) {
    TapToLevelUp();
    ASSERT_TRUE(Engine::Ui::System::Click(*cards->cards[0].button));
    Seconds(0.7);
    for (int i = 0; i < 8; ++i) {
        Engine::Ui::System::Click(*tap);
    }
    ASSERT_GT(ClickerController::Instance()->uiComboSlider->GetCurrentMultiplier(), 1.0f);
    UIManager::instance->RetryButtonCallback();
    EXPECT_TRUE(SkillManager::Instance()->GetSkills().empty());
    EXPECT_EQ(ClickerController::Instance()->uiComboSlider->GetCurrentMultiplier(), 1.0f);
    EXPECT_EQ(Stats().Level(), 1);
    EXPECT_EQ(Stats().CurrentExperience(), 0.0);
}

TEST_F(PlayScreenTest, SpaceTapsAndADigitKeyPicksItsCard) {
    using Engine::Ui::KeyShortcut;
    using Lanehold::ScreensBuilder;
    Seconds(0.5);
    KeyShortcut::Queue(ScreensBuilder::kTapKey);
    Seconds(0.1);
    EXPECT_EQ(Stats().CurrentExperience(), 60.0);
    // Card keys do nothing while no card shows.
    KeyShortcut::Queue(ScreensBuilder::kCardKeys[0]);
    Seconds(0.1);
    EXPECT_TRUE(SkillManager::Instance()->GetSkills().empty());
    TapToLevelUp();
    Seconds(0.7);
    const std::string picked = cards->Shown()[2].cardId;
    KeyShortcut::Queue(ScreensBuilder::kCardKeys[2]);
    Seconds(0.1);
    const auto& learned = SkillManager::Instance()->GetSkills();
    ASSERT_EQ(learned.size(), 1u);
    EXPECT_EQ(learned[0].skillData->Id, picked);
    EXPECT_EQ(UIManager::gameState, GameState::GAME);
}

}  // namespace
