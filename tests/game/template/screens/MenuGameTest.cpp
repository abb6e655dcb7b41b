/*
 * Plays the real game scene up to a card offer and checks what the cards show and what a press
 * does. Taps raise the player's level, which switches the game state to MENUGAME and deals three
 * cards; a press runs a short animation, then teaches the skill, counts the pick and returns to
 * GAME. The menu, the skill manager and the UI manager are reached through the scene and static
 * members, so the steps of a test depend on the frames run between them. The icon tests replace
 * the menu's icon source with one whose delays they choose, to force loads to finish out of order.
 * The final test renders an offer and counts pixels by colour.
 */
#include "game/template/screens/MenuGame.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/DataPaths.h"
#include "engine/routine/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/System.h"
#include "game/gameplay/core/PlayerStatsManager.h"
#include "game/gameplay/data/GameContent.h"
#include "game/gameplay/skills/PlayerControllerSeam.h"
#include "game/gameplay/skills/SkillManager.h"
#include "game/template/core/PlayerPrefsManager.h"
#include "game/template/core/UIManager.h"
#include "game/template/menu/UIStarCtr.h"
#include "game/template/screens/SkillCardUI.h"
#include "tests/game/scene/GameSceneFixture.h"
#include "tests/game/template/screens/ScreenPicture.h"

namespace {

using Korvex::PlayerControllerSeam;
using Korvex::SkillManager;
using UISystems::GameState;
using UISystems::UIManager;

// The game scene with its generated pictures, played up to the first card offer.
struct CardScreen : GameSceneFixture {
    CardScreen() {
        Engine::DataPaths::SetAssetDir(LANEHOLD_ASSET_DIR);
        // The combo tutorial step is not what these tests are about.
        UISystems::PlayerPrefsManager::SaveTutorial(0);
        // Both parts are looked up by object name in the scene the base fixture has built, so
        // renaming either object in the scene breaks every test here.
        menu = world.FindObject("MENUGAME")->GetComponent<MenuGame>();
        tap = world.FindObject("Tap Button")->GetComponent<Engine::Ui::Button>();
    }
    // Must stay a void function, because the ASSERT macros return from the function they stand in.
    // They end only this helper and not the test that called it.
    void TapToLevelUp() {
        Korvex::PlayerStatsManager& stats = *PlayerControllerSeam::StatsManager();
        const int level = stats.Level();
        // The cap of 40 taps ends the loop if tapping stops raising the level. The loop compares
        // with the level at the start, so it stops at the first level gained and leaves that offer
        // open.
        for (int i = 0; i < 40 && stats.Level() == level; ++i) {
            ASSERT_TRUE(Engine::Ui::System::Click(*tap));
            Seconds(1.2);
        }
        ASSERT_EQ(UIManager::gameState, GameState::MENUGAME);
        // Past the screen's fade-in, the icons loaded.
        Seconds(0.7);
    }
    SkillCardUI& Card(size_t i) { return *menu->skillCardUIs[i]; }
    bool Press(size_t i) { return Engine::Ui::System::Click(*Card(i).cardButton); }
    // Returns 0 for a skill that is not in the learned list, so a test can check "not learned" and
    // "learned at level 1" with the same call.
    static int Learned(const std::string& id) {
        for (const Korvex::SkillSpec& learned : SkillManager::Instance()->GetSkills()) {
            if (learned.skillData->Id == id) {
                return learned.level;
            }
        }
        return 0;
    }

    MenuGame* menu = nullptr;
    Engine::Ui::Button* tap = nullptr;
};

TEST_F(CardScreen, AnOfferShowsEachCardWithItsIconColourMarkStarsAndText) {
    ASSERT_NE(menu, nullptr);
    // The loops below index three cards and three shown entries, so both sizes are asserted before
    // anything is read.
    ASSERT_EQ(menu->skillCardUIs.size(), 3u);
    TapToLevelUp();
    ASSERT_EQ(menu->Shown().size(), 3u);
    const auto& colors = Korvex::GameContent::Current().skillTypeColors;
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const SkillCardData& data = menu->Shown()[i];
        const SkillCardUI& card = Card(i);
        EXPECT_TRUE(card.Object().ActiveInHierarchy());
        EXPECT_EQ(card.nameText->Text(), data.cardName);
        EXPECT_EQ(card.descriptionText->Text(), data.description);
        // The icon's address is built from the card's id: "hero_archer" becomes
        // "icons/hero_archer.png".
        EXPECT_EQ(card.iconImage->Sprite(), "icons/" + data.cardId + ".png");
        EXPECT_TRUE(card.iconImage->Object().ActiveInHierarchy());
        EXPECT_EQ(card.backgroundImage->Color(), colors.GetColor(data.skillType));
        // The mark belongs to hero cards alone; on any other type it must be switched off, not
        // just left as it was.
        EXPECT_EQ(card.notiImage->ActiveSelf(), data.skillType == SkillType::SpawnHero);
        // Nothing learned yet: no star, and star 1 blinks.
        EXPECT_EQ(card.starCount, 0);
        // The blinking index is the owned count plus one: 0 owned gives index 1, the second image.
        // The first image stays dark.
        EXPECT_EQ(card.blinkingIndex, 1);
        EXPECT_FALSE(card.starImages[0]->Object().ActiveSelf());
    }
    // The hero card shows its hero's element.
    EXPECT_EQ(menu->Shown()[0].skillType, SkillType::SpawnHero);
    EXPECT_TRUE(Card(0).uIElemental->Object().ActiveSelf());
}

TEST_F(CardScreen, AStarBlinksOnAndOffEveryHalfSecond) {
    TapToLevelUp();
    SkillCardUI& card = Card(1);
    const Engine::Ui::Image& star = *card.starImages[1];
    card.StartBlinking(1);
    EXPECT_TRUE(star.Object().ActiveSelf());
    // The checks fall at 0.55 s and 1.05 s, each 0.05 s past a switch, so a frame more or less
    // does not change what they see.
    Seconds(0.55);
    EXPECT_FALSE(star.Object().ActiveSelf());
    Seconds(0.5);
    EXPECT_TRUE(star.Object().ActiveSelf());
    // The star is switched off by the stop itself, whichever half of the blink it was in, and an
    // index of -1 means that no star blinks.
    card.StopBlinking();
    EXPECT_FALSE(star.Object().ActiveSelf());
    EXPECT_EQ(card.blinkingIndex, -1);
    Seconds(1.0);
    EXPECT_FALSE(star.Object().ActiveSelf());
}

// The stars of a card for each level already owned, with five and with six star images.
TEST_F(CardScreen, StarsShowTheLevelOwnedAndTheStarAfterTheNextBlinks) {
    TapToLevelUp();
    SkillCardUI& card = Card(2);
    const SkillCardData data = menu->Shown()[2];
    struct Case {
        int starCount;
        size_t images;
        int shown;     // stars 0 .. shown - 1 on
        int blinking;  // blinkingIndex after Setup
        bool blinks;   // whether the blinking star is really lit at once
        bool evolved;
    };
    // With 2 owned, images 0 and 1 are lit, 3 blinks and 2 stays dark. With 4 owned the index is
    // 5, which a row of five images (0 to 4) does not have, so nothing blinks until a sixth
    // exists. At 5 the row is full and the index is -1. At 6 the row goes dark and the evolution
    // star shows instead.
    const Case cases[] = {
        {0, 5, 0, 1, true, false}, {2, 5, 2, 3, true, false},   {4, 5, 4, 5, false, false},
        {4, 6, 4, 5, true, false}, {5, 5, 5, -1, false, false}, {6, 5, 0, -1, false, true},
    };
    // A sixth star for the cases that ask for one, beside the row.
    auto& sixth = Engine::Ui::Create<Engine::Ui::Image>("Star", *card.uIStarCtr);
    // Switched off first, so that only the blink can light it in the six-image case.
    sixth.Object().SetActive(false);
    // A copy of the row to start each case from, since the six-image case adds to the card's own
    // list.
    const auto five = card.starImages;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.starCount);
        card.starImages = five;
        if (c.images == 6) {
            card.starImages.emplace_back(&sixth);
        }
        // No frame runs between Setup and the checks, so the blinking star has to be lit by Setup
        // itself and not by the first switch half a second later.
        card.Setup(data, c.starCount, menu);
        EXPECT_EQ(card.starCount, c.starCount);
        EXPECT_EQ(card.blinkingIndex, c.blinking);
        for (int i = 0; i < 5; ++i) {
            // For 2 owned this is true at 0 and 1 from the count and at 3 from the blink. For 4
            // owned with five images it is true at 0 to 3 only.
            const bool on = i < c.shown || (c.blinks && i == c.blinking);
            EXPECT_EQ(card.starImages[static_cast<size_t>(i)]->Object().ActiveSelf(), on) << i;
        }
        if (c.images == 6) {
            EXPECT_EQ(sixth.Object().ActiveSelf(), c.blinks);
        }
        EXPECT_EQ(card.evoStarImage->Object().ActiveSelf(), c.evolved);
        // Stopped before the next case changes the list of images, so a blink from this case
        // cannot light a star in the next one.
        card.StopBlinking();
    }
    card.starImages = five;
}

TEST_F(CardScreen, PickingACardLearnsItAfterThePressAndCountsThePick) {
    TapToLevelUp();
    // Kept as a copy, so the checks after the pick do not depend on what the menu shows by then.
    const std::string id = menu->Shown()[1].cardId;
    ASSERT_TRUE(Press(1));
    // The press animation runs first: the card grows and the screen stays.
    Seconds(0.1);
    EXPECT_GT(Card(1).GetTransform().LocalScale().x, 1.05f);
    EXPECT_EQ(UIManager::gameState, GameState::MENUGAME);
    EXPECT_EQ(Learned(id), 0);
    // Now 0.25 s after the press. The card must be back at its normal size, and only at this point
    // is the skill learned and the game resumed, which is why the checks at 0.1 s expect neither.
    Seconds(0.15);
    EXPECT_FLOAT_EQ(Card(1).GetTransform().LocalScale().x, 1.0f);
    EXPECT_EQ(Learned(id), 1);
    EXPECT_EQ(UIManager::gameState, GameState::GAME);
    EXPECT_EQ(menu->GetSkillCardCount(id), 1);
    // An id that was never picked counts as 0 and needs no entry of its own.
    EXPECT_EQ(menu->GetSkillCardCount("never_picked"), 0);
    EXPECT_EQ(menu->SelectedSkills(), std::vector<std::string>{id});
}

// Other cards stay pressable during the press animation: the first press is the offer's one
// choice.
TEST_F(CardScreen, OneOfferTeachesOneSkillHoweverManyCardsArePressed) {
    TapToLevelUp();
    int resumed = 0;
    // The handler holds a reference to a local of this test while the notification is static, so
    // it is removed below before the test ends.
    const auto counting = UIManager::onGameSet.Add([&] { ++resumed; });
    const std::string first = menu->Shown()[0].cardId;
    const std::string second = menu->Shown()[1].cardId;
    ASSERT_TRUE(Press(0));
    // The results of these later clicks are left unchecked on purpose: a click may land or not, as
    // long as it teaches nothing. They fall within the first 0.05 s, while the first card's
    // animation is still running.
    Engine::Ui::System::Click(*Card(0).cardButton);
    Seconds(0.05);
    Engine::Ui::System::Click(*Card(1).cardButton);
    Engine::Ui::System::Click(*Card(2).cardButton);
    Seconds(0.5);
    UIManager::onGameSet.Remove(counting);
    EXPECT_EQ(Learned(first), 1);
    EXPECT_EQ(Learned(second), 0);
    // Covers the third card too, whose id is not looked up on its own.
    EXPECT_EQ(SkillManager::Instance()->GetSkills().size(), 1u);
    EXPECT_EQ(resumed, 1) << "the screen closes once";
    EXPECT_EQ(menu->SelectedSkills().size(), 1u);
}

// The card learns what it showed when pressed, even if it is dealt again before its press
// animation ends.
TEST_F(CardScreen, APressLearnsTheCardAsItWasWhenPressed) {
    TapToLevelUp();
    const SkillCardData pressed = menu->Shown()[1];
    const SkillCardData other = menu->Shown()[2];
    ASSERT_TRUE(Press(1));
    // Deals the third card's data onto the pressed card in the middle of its animation. Reading
    // the card only when the animation ends would teach the wrong skill.
    Card(1).Setup(other, other.starCount, menu);
    Seconds(0.3);
    EXPECT_EQ(Learned(pressed.cardId), 1);
    EXPECT_EQ(Learned(other.cardId), 0);
}

TEST_F(CardScreen, ANewLevelStartsWithNoPicksCounted) {
    TapToLevelUp();
    const std::string id = menu->Shown()[0].cardId;
    ASSERT_TRUE(Press(0));
    Seconds(0.3);
    // Makes sure the pick was really counted, so that the zero after the retry shows a reset and
    // not a pick that never happened.
    ASSERT_EQ(menu->GetSkillCardCount(id), 1);
    UIManager::instance->RetryButtonCallback();
    EXPECT_TRUE(menu->SelectedSkills().empty());
    EXPECT_EQ(menu->GetSkillCardCount(id), 0) << "stars would pile up across levels";
}

TEST_F(CardScreen, LearnedIconsFillTheSlotsThereAreAndHideTheRest) {
    SkillManager::Instance()->LearnSkill("hero_archer");
    SkillManager::Instance()->LearnSkill("hero_mage");
    SkillManager::Instance()->LearnSkill("skill_attack_power");
    // One hero slot for two learned heroes: the second has nowhere to show.
    const auto heroSlots = menu->imageIconHeros;
    ASSERT_GE(heroSlots.size(), 2u);
    // Two heroes are learned but one slot is left in the list, so filling must stop at the end of
    // the list. heroSlots still refers to the image taken out, which must stay hidden.
    menu->imageIconHeros.resize(1);
    menu->InitUI();
    Seconds(0.1);
    EXPECT_EQ(menu->imageIconHeros[0]->Sprite(), "icons/hero_archer.png");
    EXPECT_TRUE(menu->imageIconHeros[0]->Object().ActiveSelf());
    EXPECT_FALSE(heroSlots[1]->Object().ActiveSelf());
    EXPECT_EQ(menu->imageIconSkills[0]->Sprite(), "icons/skill_attack_power.png");
    EXPECT_TRUE(menu->imageIconSkills[0]->Object().ActiveSelf());
    // One passive skill was learned and it took slot 0, so each slot from 1 on must be off.
    for (size_t i = 1; i < menu->imageIconSkills.size(); ++i) {
        EXPECT_FALSE(menu->imageIconSkills[i]->Object().ActiveSelf()) << i;
    }
    // The menu gets its full list of slots back before the scene is torn down.
    menu->imageIconHeros = heroSlots;
}

// --- icon loads --------------------------------------------------------------------------------

// Loads that end after a number of frames chosen per address.
struct CardIconLoads : CardScreen {
    CardIconLoads() {
        // The delay is looked up when the load is asked for, so changing frames later does not
        // affect a load already under way. An address that is not listed gets a default entry of 0
        // and waits for no frame.
        menu->iconSource = [this](std::string address) { return Load(address, frames[address]); };
        image = &Engine::Ui::Create<Engine::Ui::Image>("Probe", *menu);
    }
    // The address is taken by value because a coroutine keeps its own copy of such a parameter
    // across the waits, while a reference could outlive the caller's string.
    static Engine::Task<Engine::SpriteRef> Load(std::string address, int wait) {
        for (int i = 0; i < wait; ++i) {
            co_await Engine::NextFrame();
        }
        // An empty sprite is how this source reports a failed load; any address containing
        // "missing" ends that way, after its delay.
        if (address.find("missing") != std::string::npos) {
            co_return Engine::SpriteRef{};
        }
        co_return Engine::Sprite::FromFile(address);
    }
    std::map<std::string, int> frames;
    Engine::Ref<Engine::Ui::Image> image;
};

// The slow load ends in frame 5, after the quick one has set its picture in frame 1, and its
// result must be dropped. 0.2 s is 12 frames, so both loads have finished when the image is
// checked. The second pair ends in the order asked, to show that the newest request wins and not
// the first to finish.
TEST_F(CardIconLoads, AnOlderSlowerLoadNeverReplacesANewerIcon) {
    frames = {{"icons/slow.png", 5}, {"icons/quick.png", 1}};
    menu->LoadIcon("slow", image);
    menu->LoadIcon("quick", image);
    Seconds(0.2);
    EXPECT_EQ(image->Sprite(), "icons/quick.png");
    // The last asked shows also when it ends last.
    frames = {{"icons/first.png", 1}, {"icons/second.png", 4}};
    menu->LoadIcon("first", image);
    menu->LoadIcon("second", image);
    Seconds(0.2);
    EXPECT_EQ(image->Sprite(), "icons/second.png");
}

TEST_F(CardIconLoads, AFailedLoadLogsAndHidesTheImageButAStaleFailureDoesNothing) {
    frames = {{"icons/missing.png", 1}};
    Engine::LogCapture log;
    menu->LoadIcon("missing", image);
    Seconds(0.1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Failed to load icon at icons/missing.png"), 1u);
    EXPECT_FALSE(image->Object().ActiveSelf());
    // The failing load now ends three frames after the good one. As it is no longer the newest
    // request for this image, it may neither hide the image nor log, so the error count stays at
    // 1.
    frames = {{"icons/missing.png", 4}, {"icons/found.png", 1}};
    menu->LoadIcon("missing", image);
    menu->LoadIcon("found", image);
    Seconds(0.2);
    EXPECT_TRUE(image->Object().ActiveSelf());
    EXPECT_EQ(image->Sprite(), "icons/found.png");
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
}

TEST_F(CardIconLoads, AnImageDestroyedBeforeOrDuringItsLoadIsLeftAlone) {
    frames = {{"icons/a.png", 3}};
    Engine::LogCapture log;
    menu->LoadIcon("a", image);
    // Destroyed while its load still has three frames to wait, so the load finishes for an image
    // that no longer exists.
    world.Destroy(image->Object());
    Seconds(0.2);
    EXPECT_FALSE(image);
    // Already gone when asked.
    menu->LoadIcon("a", image);
    Seconds(0.2);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

// --- the rest of the screen
// ------------------------------------------------------------------------

TEST(SkillTypeColorsTest, TheFirstPairOfATypeGivesItsColourAndAMissingTypeNone) {
    // Resource is listed twice, blue first and green last, so the expected blue proves that the
    // first match wins. A type without a pair gives all zeros, which is fully transparent.
    SkillTypeColors colors;
    colors.colorMapping = {{SkillType::Resource, {0, 0, 1, 1}},
                           {SkillType::SpawnHero, {1, 0, 0, 1}},
                           {SkillType::Resource, {0, 1, 0, 1}}};
    EXPECT_EQ(colors.GetColor(SkillType::Resource), glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(colors.GetColor(SkillType::SpawnHero), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(colors.GetColor(SkillType::SpecialAbility), glm::vec4(0.0f));
}

TEST_F(CardScreen, SetActionKeepsOneActionPerSkillType) {
    int first = 0, second = 0;
    menu->SetAction(SkillType::Resource, [&](const SkillCardData&) { ++first; });
    menu->SetAction(SkillType::Resource, [&](const SkillCardData&) { ++second; });
    // One entry after two calls also shows that the menu started with no actions, and that the
    // second call replaced the first.
    ASSERT_EQ(menu->skillActions.size(), 1u);
    menu->skillActions[SkillType::Resource](SkillCardData{});
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

}  // namespace

namespace {

// Half the canvas's units: where the middle card's parts fall in a 540 x 960 picture.
TEST_F(CardScreen, APictureOfAnOfferShowsColouredCardsWithTheirIcons) {
    TapToLevelUp();
    const Engine::RgbaImage picture = ScreenPicture(world, "card_offer.png");
    ASSERT_EQ(picture.width, 540);
    // The first offer (to player level 2) deals the first chapter's three heroes: every header
    // in the hero cards' warm orange, none in the passive cards' blue.
    EXPECT_GT(PixelsNear(picture, 20, 340, 180, 390, {0xE0, 0x70, 0x3A}), 1500);
    // The middle header's region is 140 x 50 = 7000 pixels, so 1500 asks for about a fifth of it
    // in the hero colour and leaves room for text and rounded corners.
    EXPECT_GT(PixelsNear(picture, 200, 340, 340, 390, {0xE0, 0x70, 0x3A}), 1500);
    // This region spans all three headers, so a single passive card among them would fail it.
    EXPECT_EQ(PixelsNear(picture, 20, 340, 520, 390, {0x3E, 0x8E, 0xD0}), 0);
    // The icon is a drawn picture, not a blank square.
    EXPECT_LT(PixelsNear(picture, 228, 413, 312, 497, {0xFF, 0xFF, 0xFF}), 84 * 84 / 4);
    // Two shades are added together, and they need just over 600 of the region's 84 * 84 = 7056
    // pixels between them.
    EXPECT_GT(PixelsNear(picture, 228, 413, 312, 497, {0x2A, 0x35, 0x47}) +
                  PixelsNear(picture, 228, 413, 312, 497, {0x3A, 0x48, 0x60}),
              600)
        << "the rounded slate frame of a passive skill";
}

}  // namespace
