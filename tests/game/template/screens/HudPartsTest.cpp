// The HUD's parts on their own: the level timer, the numbers, the boss banner, the skill strip
// and the end screens' entrance.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Transform.h"
#include "engine/ui/tween/Tweens.h"
#include "game/gameplay/level_system/ActiveRoom.h"
#include "game/gameplay/utils/NumberText.h"
#include "game/scene/HudBuilder.h"
#include "game/template/core/UIManager.h"
#include "game/template/screens/ListViewManager.h"
#include "game/template/screens/UIAnimator.h"
#include "game/template/screens/UIGameCtr.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using Engine::Ui::Label;
using Engine::Ui::Rectangle;
using UISystems::UIManager;

// The UI fixture, run for a while.
struct Frames : UiFixture {
    // The added 0.5 turns the truncating cast into rounding to the nearest frame at 60 per second.
    // 1.1 s gives 66 frames even if the product lands just below 66, and 30.5 s gives 1830.
    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) {
            loop.RunFrame();
        }
    }
};

// A HUD wired by hand from bare labels, without the game scene. The screen object carries the HUD,
// and its labels, banner and strip are children of that object, so destroying the HUD's object
// takes them along. One frame runs after the wiring, before the test's own first step.
struct Hud : Frames {
    Hud() {
        Engine::Ui::Rectangle& screen = Engine::Ui::CreateElement("GAME", canvas);
        hud = &screen.Object().AddComponent<UIGameCtr>();
        hud->_textTimer = &Engine::Ui::Create<Label>("Timer", screen);
        hud->_textGoldReward = &Engine::Ui::Create<Label>("Gold", screen);
        hud->_textEnemyKill = &Engine::Ui::Create<Label>("Kills", screen);
        hud->_textResourcePerSecond = &Engine::Ui::Create<Label>("Income", screen);
        banner = &Engine::Ui::CreateElement("Boss Warning", screen).Object();
        // The banner starts hidden, so a test that finds it active knows the warning was what
        // showed it.
        banner->SetActive(false);
        hud->UIWarningBoss = banner;
        Rectangle& strip = Engine::Ui::CreateElement("Skill Strip", screen);
        strip.Place({0.0f, 0.0f}, {0.0f, 0.0f}, {400.0f, 240.0f});
        list = &strip.Object().AddComponent<ListViewManager>();
        // The cell comes from the builder instead of being made here, because the strip test reads
        // the star parts inside it.
        list->listViewItemTemplate = Lanehold::HudBuilder::SkillCell();
        list->content = &strip;
        hud->listViewSkills = list;
        // Counting the calls, instead of setting a flag, lets a test tell a timer that ends once
        // from one that ends again in later frames.
        hud->OnTimerEnd.Add([this] { ++timerEnds; });
        loop.RunFrame();
    }
    std::string Timer() const { return hud->_textTimer->Text(); }

    UIGameCtr* hud = nullptr;
    Engine::SceneObject* banner = nullptr;
    ListViewManager* list = nullptr;
    int timerEnds = 0;
};

// Fractions of a second are cut, not rounded: 59.99 stays at 59 seconds and 125.9 becomes 2 * 60 +
// 5, so "02:05". Minutes do not carry into hours, which is why 6000 s reads "100:00". Negative and
// NaN input both read as zero.
TEST(HudFormat, TimesAreWholeMinutesAndSecondsOfAtLeastTwoDigits) {
    struct Case {
        float seconds;
        const char* text;
    };
    const Case cases[] = {
        {0.0f, "00:00"},     {0.99f, "00:00"},  {59.99f, "00:59"},
        {60.0f, "01:00"},    {125.9f, "02:05"}, {300.0f, "05:00"},
        {6000.0f, "100:00"}, {-5.0f, "00:00"},  {std::nanf(""), "00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UIGameCtr::FormatTime(c.seconds), c.text) << c.seconds;
    }
    // A time too large for any clock still reads as minutes, not garbage.
    EXPECT_EQ(UIGameCtr::FormatTime(std::numeric_limits<float>::max()).substr(0, 1), "1");
}

// The shortened form keeps at most one decimal and cuts the rest: 999999 is "999.9K", not "1000K",
// and 1250000 is "1.2M". A zero decimal is dropped, as in "10K". The smallest int64_t is listed
// because its magnitude does not fit the type, so plainly negating it would overflow.
TEST(HudFormat, CountsAreSeparatedBelowTenThousandThenShortened) {
    struct Case {
        int64_t value;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"},
        {999, "999"},
        {1234, "1,234"},
        {9999, "9,999"},
        {10000, "10K"},
        {12500, "12.5K"},
        {999999, "999.9K"},
        {1250000, "1.2M"},
        {2000000000, "2B"},
        {-1234, "-1,234"},
        {std::numeric_limits<int64_t>::min(), "-9,223.3Q"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Korvex::PeopleText(c.value), c.text) << c.value;
    }
    // Balances and prices stay exact.
    const Case exact[] = {
        {0, "0"},
        {950, "950"},
        {1000, "1,000"},
        {1234567, "1,234,567"},
        {-12500, "-12,500"},
        {std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808"},
    };
    // GroupedText never shortens: 12500 reads "12.5K" as a count, while the same amount as a
    // balance keeps all its digits. The sign stays in front of the first group.
    for (const Case& c : exact) {
        EXPECT_EQ(Korvex::GroupedText(c.value), c.text) << c.value;
    }
}

// SetupTimer clamps the time to zero but still starts the timer and does not report the end
// itself. The next frame's update does that, so a caller can finish its setup before OnTimerEnd
// fires.
TEST_F(Hud, ANegativeTimeRunsAtZeroAndEndsInTheNextFrame) {
    hud->SetupTimer(-5.0f);
    EXPECT_TRUE(hud->_isTimerRunning);
    EXPECT_EQ(hud->GetRemainingTime(), 0.0f);
    EXPECT_EQ(Timer(), "00:00");
    EXPECT_EQ(timerEnds, 0);
    loop.RunFrame();
    EXPECT_FALSE(hud->_isTimerRunning);
    EXPECT_EQ(hud->GetRemainingTime(), 0.0f);
    EXPECT_EQ(timerEnds, 1);
    Seconds(1.0);
    EXPECT_EQ(timerEnds, 1) << "a stopped timer ends once";
    // The initial time was clamped to zero as well, so the progress has nothing to divide by. The
    // expected answer is a plain 0, where 0 / 0 would give NaN.
    EXPECT_EQ(hud->GetTimerProgress(), 0.0f) << "no initial time";
}

TEST_F(Hud, TheTimerCountsDownFreezesWhilePausedAndEndsAtExactlyZero) {
    hud->SetupTimer(3.0f);
    EXPECT_EQ(Timer(), "00:03");
    Seconds(1.0);
    EXPECT_EQ(Timer(), "00:02");
    // The tolerance of 0.01 is 0.03 s of a 3 s timer, a little under two frames, so small
    // differences in when the count starts do not fail the test.
    EXPECT_NEAR(hud->GetTimerProgress(), 2.0f / 3.0f, 0.01f);
    hud->TogglePauseTimer(true);
    // The exact float is kept and compared with EXPECT_EQ below, so even one frame's worth of
    // counting during the pause would show.
    const float frozen = hud->GetRemainingTime();
    Seconds(2.0);
    EXPECT_EQ(hud->GetRemainingTime(), frozen);
    EXPECT_EQ(Timer(), "00:02") << "the frozen text keeps its last value";
    hud->TogglePauseTimer(false);
    Seconds(1.0);
    EXPECT_EQ(Timer(), "00:01");
    EXPECT_EQ(timerEnds, 0);
    // The unpaused time now adds up to 1.0 + 1.0 + 1.1 = 3.1 s, just past the 3 s set. The
    // remaining time must be clamped to exactly zero and not go to -0.1, and the 2 s of pause must
    // not count.
    Seconds(1.1);
    EXPECT_EQ(hud->GetRemainingTime(), 0.0f);
    EXPECT_EQ(Timer(), "00:00");
    EXPECT_EQ(timerEnds, 1);
}

// Survival time behaves as the initial time less the remaining time: 300 - 269.5 gives 30.5 s,
// shown as "00:30". A reset sets the remaining time to zero but keeps the initial one, so the same
// sum then gives 300 - 0. Code that wants the time really played has to read it before the level's
// end is announced.
TEST_F(Hud, TheSurvivalTimeIsTheTimePlayedUntilAResetStopsTheTimer) {
    hud->SetupTimer(300.0f);
    EXPECT_EQ(Timer(), "05:00");
    Seconds(30.5);
    EXPECT_EQ(hud->GetSurvivalTime(), "00:30");
    // The level's end resets the HUD: read afterwards, the survival time is the whole plan.
    UIManager::onLevelCompleteSet.Invoke(3);
    EXPECT_FALSE(hud->_isTimerRunning);
    EXPECT_EQ(Timer(), "00:00");
    EXPECT_EQ(hud->GetSurvivalTime(), "05:00");
    // The timer is set up anew in each pass, because the reset before it has stopped it and a
    // stopped timer would prove nothing.
    for (auto* notification : {&UIManager::onMenuSet, &UIManager::onGameoverSet}) {
        hud->SetupTimer(10.0f);
        notification->Invoke();
        EXPECT_FALSE(hud->_isTimerRunning);
        EXPECT_EQ(Timer(), "00:00");
    }
}

TEST_F(Hud, GoldKillsAndTheIncomeReadAsPeopleReadThem) {
    // The spawner's resource notification reaches the labels while the HUD is enabled.
    Korvex::LevelSystem::ActiveRoom::OnResourceUpdated().Invoke(12500, 1234);
    EXPECT_EQ(hud->_textGoldReward->Text(), "12.5K");
    EXPECT_EQ(hud->_textEnemyKill->Text(), "1,234");
    struct Case {
        float rate;
        bool shown;
        const char* text;
    };
    const Case cases[] = {{2.5f, true, "2.5 / sec"},
                          {0.0f, false, ""},
                          {3.0f, true, "3 / sec"},
                          {-1.0f, false, ""},
                          {0.1f, true, "0.1 / sec"}};
    // Shown and hidden rates alternate, so the label must also come back after it was hidden. Zero
    // and negative income both hide it, and the text is compared only while it is visible.
    for (const Case& c : cases) {
        hud->UpdateResourcePerSecUI(c.rate);
        EXPECT_EQ(hud->_textResourcePerSecond->Object().ActiveSelf(), c.shown) << c.rate;
        if (c.shown) {
            EXPECT_EQ(hud->_textResourcePerSecond->Text(), c.text);
        }
    }
    // The HUD listens only while enabled. Had it heard the next notification, the gold would read
    // "1".
    hud->Object().SetActive(false);
    Korvex::LevelSystem::ActiveRoom::OnResourceUpdated().Invoke(1, 1);
    EXPECT_EQ(hud->_textGoldReward->Text(), "12.5K") << "a disabled HUD hears nothing";
}

// Each showing restarts the four seconds. The shows fall at 0 s and 2 s, so the banner must still
// be up at 4.2 s and at 5.9 s, which is 3.9 s after the second, and be gone at 6.1 s.
TEST_F(Hud, TheBossBannerHidesFourSecondsAfterTheLastBoss) {
    hud->ToggleUIBossWarning(true);
    EXPECT_TRUE(banner->ActiveSelf());
    Seconds(2.0);
    hud->ToggleUIBossWarning(true);
    // The first boss's hide would fall here, 2 s after the second one showed it.
    Seconds(2.2);
    EXPECT_TRUE(banner->ActiveSelf());
    Seconds(1.7);
    EXPECT_TRUE(banner->ActiveSelf());
    Seconds(0.2);
    EXPECT_FALSE(banner->ActiveSelf());
    EXPECT_FALSE(hud->BossWarningHide().IsActive());
}

TEST_F(Hud, TheBannersHideEndsWithTheHudAndABannerGoneMeanwhileIsLeftAlone) {
    hud->ToggleUIBossWarning(true);
    // The pending hide now points at a destroyed banner. It must run out without touching it, and
    // its handle must still become inactive.
    world.Destroy(*banner);
    Seconds(4.5);
    EXPECT_FALSE(hud->BossWarningHide().IsActive());

    hud->UIWarningBoss = nullptr;
    hud->ToggleUIBossWarning(true);
    EXPECT_FALSE(hud->BossWarningHide().IsActive()) << "no banner, nothing to do";

    // This banner sits on the canvas and not under the HUD's screen, so it survives when the HUD's
    // object is destroyed and can be checked afterwards.
    auto& other = Engine::Ui::CreateElement("Other Banner", canvas).Object();
    hud->UIWarningBoss = &other;
    hud->ToggleUIBossWarning(true);
    // The handle is copied out first, because the HUD cannot be asked for it once its object is
    // destroyed.
    const Engine::Ui::TweenHandle hide = hud->BossWarningHide();
    ASSERT_TRUE(hide.IsActive());
    world.Destroy(hud->Object());
    loop.RunFrame();
    EXPECT_FALSE(hide.IsActive()) << "the hide does not outlive the HUD";
    Seconds(4.5);
    EXPECT_TRUE(other.ActiveSelf());
}

TEST_F(Hud, TheSkillStripIsRebuiltWithStarsAndAnEmptyListEmptiesIt) {
    list->UpdateList({"hero_archer", "skill_attack_power"});
    ASSERT_EQ(list->items.size(), 2u);
    EXPECT_EQ(list->items[0]->id, "hero_archer");
    EXPECT_EQ(list->items[0]->countStar, 0) << "no skill manager: never picked";
    // A Ref turns false when its object is destroyed, so the check at the end can see the old cell
    // go without reading a dead object.
    const Engine::Ref<ListViewItem> old = list->items[0];
    list->AddItem("skill_max_health", 3);
    list->AddItem("skill_auto_click", 7);
    // Counts the row's images by their own active flag, whatever their parents' state. With 7
    // stars the row's group is switched off and the evolution star takes its place.
    auto shownStars = [](const ListViewItem& item) {
        int shown = 0;
        for (const auto& star : item.uIStarCtr->starImages) {
            shown += star->Object().ActiveSelf() ? 1 : 0;
        }
        return shown;
    };
    EXPECT_EQ(shownStars(*list->items[2]), 3);
    EXPECT_FALSE(list->items[2]->uIStarCtr->evoStarImage->Object().ActiveSelf());
    EXPECT_TRUE(list->items[3]->uIStarCtr->evoStarImage->Object().ActiveSelf());
    EXPECT_FALSE(list->items[3]->uIStarCtr->groupStar->ActiveSelf());

    // The list is empty as soon as the call returns, while the cells' objects are checked only
    // after a frame has run.
    list->UpdateList({});
    EXPECT_TRUE(list->items.empty());
    loop.RunFrame();
    EXPECT_FALSE(old) << "the old cells are destroyed";
    EXPECT_EQ(list->content->GetTransform().ChildCount(), 0u);
}

// An end screen's parts: a ribbon, a caption, three star slots and two buttons.
struct Entrance : Frames {
    Entrance() {
        Rectangle& screen = Engine::Ui::CreateElement("LEVELCOMPLETE", canvas);
        animator = &screen.Object().AddComponent<UISystems::UIAnimator>();
        ribbon = &Engine::Ui::CreateElement("Ribbon", screen);
        // Here -250 is the ribbon's resting height. The entrance starts it 250 units higher, at 0,
        // and brings it back down to this value.
        ribbon->Place({0.5f, 1.0f}, {0.0f, -250.0f}, {900.0f, 170.0f});
        animator->topRibbon = ribbon;
        animator->levelCompleteTextContainer = &Engine::Ui::CreateElement("Caption", screen);
        animator->starsContainer = &Engine::Ui::CreateElement("Stars", screen);
        // Each star is a child of its own slot, and the animator is given only the container. The
        // stars vector is the test's own way to reach them.
        for (int i = 0; i < 3; ++i) {
            Rectangle& slot = Engine::Ui::CreateElement("Slot", *animator->starsContainer);
            stars.push_back(&Engine::Ui::CreateElement("Star", slot));
        }
        animator->nextButton = &Engine::Ui::CreateElement("Next", screen);
        animator->homeButton = &Engine::Ui::CreateElement("Home", screen);
        loop.RunFrame();
    }
    static float ScaleOf(const Rectangle* rect) { return rect->GetTransform().LocalScale().x; }
    // Real seconds from `start` until the first frame `rect` is above scale 0, within `limit`.
    double FirstGrowth(const Rectangle* rect, double start, double limit) {
        // The limit counts from start and not from this call, so frames already run use it up. A
        // frame runs before the first look, and a part that has already grown is reported at once
        // with the current time. Several parts must therefore be asked for in the order they
        // appear.
        while (Engine::Clock::UnscaledTimeExact() - start < limit) {
            loop.RunFrame();
            if (ScaleOf(rect) > 0.0f) {
                return Engine::Clock::UnscaledTimeExact() - start;
            }
        }
        return -1;
    }

    UISystems::UIAnimator* animator = nullptr;
    Rectangle* ribbon = nullptr;
    std::vector<Rectangle*> stars;
};

TEST_F(Entrance, TheStarsPopAtEightTenthsOneAndOneTwoAndTheButtonAtOneFour) {
    // Taken before the notification, so every measured time includes whatever delay there is
    // between the notification and the first animated frame.
    const double start = Engine::Clock::UnscaledTimeExact();
    UIManager::onLevelCompleteSet.Invoke(3);
    EXPECT_FLOAT_EQ(ribbon->AnchoredPosition().y, -250.0f + 250.0f);
    EXPECT_EQ(ScaleOf(animator->nextButton.Get()), 0.0f);
    EXPECT_EQ(ScaleOf(animator->homeButton.Get()), 1.0f) << "home is not part of a win";
    const double frame = 1.0 / 60.0;
    struct Step {
        const Rectangle* rect;
        double at;
    };
    const Step steps[] = {{animator->levelCompleteTextContainer.Get(), 0.5},
                          {stars[0], 0.8},
                          {stars[1], 1.0},
                          {stars[2], 1.2},
                          {animator->nextButton.Get(), 1.4}};
    // The steps must stay sorted by time, since each FirstGrowth moves the clock on. Growing too
    // early fails the lower bound; the upper one allows 2.5 frames, about 0.042 s, for a start
    // that falls between frames.
    for (const Step& step : steps) {
        const double grew = FirstGrowth(step.rect, start, 2.0);
        EXPECT_GE(grew, step.at) << step.rect->Object().Name();
        EXPECT_LE(grew, step.at + 2.5 * frame) << step.rect->Object().Name();
    }
    Seconds(0.3);
    EXPECT_FLOAT_EQ(ribbon->AnchoredPosition().y, -250.0f);
    for (const Rectangle* star : stars) {
        EXPECT_FLOAT_EQ(ScaleOf(star), 1.0f);
    }
    EXPECT_FLOAT_EQ(ScaleOf(animator->nextButton.Get()), 1.0f);
    EXPECT_EQ(animator->Running(), 0u);
}

// Three slots end the stars at 0.8 + 3 * 0.2 = 1.4 s. Counting all seven would put the button at
// 0.8 + 7 * 0.2 = 2.2 s, which still lies within the 3 s limit, so the failure would show that
// time.
TEST_F(Entrance, MoreStarsThanSlotsPopTheSlotsThereAreAndKeepTheButtonOnTime) {
    const double start = Engine::Clock::UnscaledTimeExact();
    UIManager::onLevelCompleteSet.Invoke(7);
    const double grew = FirstGrowth(animator->nextButton.Get(), start, 3.0);
    EXPECT_GE(grew, 1.4);
    EXPECT_LE(grew, 1.45);
}

TEST_F(Entrance, ShownAgainMidWayTheEntranceStartsOverInsteadOfRunningTwice) {
    UIManager::onLevelCompleteSet.Invoke(3);
    Seconds(0.6);
    const double again = Engine::Clock::UnscaledTimeExact();
    UIManager::onLevelCompleteSet.Invoke(3);
    EXPECT_FLOAT_EQ(ribbon->AnchoredPosition().y, 0.0f) << "the ribbon starts from its place";
    // The first entrance would pop the first star 0.2 s from here.
    const double grew = FirstGrowth(stars[0], again, 2.0);
    // A first star at 0.2 s would mean the earlier entrance was still running beside the new one.
    EXPECT_GE(grew, 0.8);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(ribbon->AnchoredPosition().y, -250.0f);
    EXPECT_FLOAT_EQ(ScaleOf(animator->nextButton.Get()), 1.0f);
}

TEST_F(Entrance, AfterALossTheHomeButtonGrowsOnTheSpringAfterHalfASecond) {
    const double start = Engine::Clock::UnscaledTimeExact();
    UIManager::onGameoverSet.Invoke();
    const Rectangle* home = animator->homeButton.Get();
    EXPECT_EQ(ScaleOf(home), 0.0f);
    const double grew = FirstGrowth(home, start, 2.0);
    EXPECT_GE(grew, 0.5);
    EXPECT_LE(grew, 0.55);
    float highest = 0.0f;
    // Samples the scale in every frame up to 1.05 s, because the overshoot is passed through and
    // cannot be seen in the final value, which must be exactly 1.
    while (Engine::Clock::UnscaledTimeExact() - start < 1.05) {
        loop.RunFrame();
        highest = std::max(highest, ScaleOf(home));
    }
    EXPECT_GT(highest, 1.0f) << "the spring overshoots";
    EXPECT_FLOAT_EQ(ScaleOf(home), 1.0f);
    // Shown twice in a row, it starts from nothing again.
    UIManager::onGameoverSet.Invoke();
    Seconds(0.3);
    UIManager::onGameoverSet.Invoke();
    // The entrance begun 0.3 s earlier would grow the button 0.2 s from here, while the new one
    // waits 0.5 s, so nothing may grow within 0.45 s. The button must also have been set back to
    // scale 0, or the first frame would count as growth.
    EXPECT_EQ(FirstGrowth(home, Engine::Clock::UnscaledTimeExact(), 0.45), -1);
}

}  // namespace
