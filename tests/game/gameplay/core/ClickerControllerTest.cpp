/*
 * Drives the tapping part of the play screen through simulated clicks and frames, then reads
 * experience, combo and labels back. ClickerTest builds the real widgets over a FakeBase; Tap
 * sends clicks without letting time pass, while Seconds runs frames, so a test decides whether a
 * streak grows or drains. ComboTutorialTest adds a save with no tutorial done and records which
 * steps open and close. The last test builds a combo meter by hand and needs neither fixture.
 */
#include "game/gameplay/core/ClickerController.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/io/Prefs.h"
#include "engine/runtime/MainLoop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Factory.h"
#include "engine/ui/System.h"
#include "engine/ui/tween/Tweens.h"
#include "game/gameplay/core/PlayerStatsManager.h"
#include "game/gameplay/ui/UIFloatingTextController.h"
#include "game/scene/GameScreenWidgets.h"
#include "game/template/core/PlayerPrefsManager.h"
#include "game/template/core/UIManager.h"
#include "tests/game/gameplay/skills/SkillTestSupport.h"

namespace Korvex {
namespace {

using UISystems::PlayerPrefsManager;
using UISystems::UIManager;

// The play screen's tapping widgets as the game builds them, on the stats of a stand-in base,
// tapped through the user interface.
struct ClickerTest : ::testing::Test {
    // Preferences, clock, interface and tweens are process-wide, so they are reset before this
    // loop is attached to them. The clicker is looked up once the build has ended, and its button
    // is read after Initialize.
    ClickerTest() {
        Engine::Prefs::Close();
        Engine::Clock::Reset();
        Engine::Ui::System::Reset();
        Engine::Ui::Tweens::Reset();
        Engine::Ui::System::InstallInto(loop);
        Engine::Ui::Tweens::InstallInto(loop);
        // The combo tutorial belongs to its own tests.
        PlayerPrefsManager::SaveTutorial(0);
        world.BeginBuild();
        Engine::Ui::Canvas& canvas = Engine::Ui::CreateCanvas(world, "Screens");
        auto& screen = Engine::Ui::CreateElement("GAME", canvas).Object();
        Lanehold::GameScreenWidgets::Build(screen.AddComponent<Engine::Ui::CanvasGroup>());
        world.EndBuild();
        clicker = ClickerController::Instance();
        clicker->Initialize();
        tap = clicker->_buttonHandle->Object().GetComponent<Engine::Ui::Button>();
    }
    // Runs while the members still exist, so the world quits before the loop, the backend and the
    // stats go away.
    ~ClickerTest() override {
        world.Quit();
        Engine::Ui::System::Reset();
        Engine::Ui::Tweens::Reset();
        Engine::Prefs::Close();
    }

    // A true result means that the button took the click, not that it paid: taps blocked by the
    // tutorial pass here as well. No frame runs between the taps, so the streak has no time to
    // drain.
    void Tap(int times = 1) {
        for (int i = 0; i < times; ++i) {
            ASSERT_TRUE(Engine::Ui::System::Click(*tap));
        }
    }
    // Counts a frame as 1/60 s. Adding 0.5 rounds to the nearest frame, so a product such as
    // 173.9999 for 2.9 s still gives 174 frames.
    void Seconds(double s) {
        for (int i = 0, n = static_cast<int>(s * 60.0 + 0.5); i < n; ++i) {
            loop.RunFrame();
        }
    }
    double Experience() const { return base.stats.CurrentExperience(); }
    UIComboSlider& Combo() const { return *clicker->uiComboSlider; }

    // Declared before world and thus destroyed after it: the clicker has handlers on these stats,
    // and they are removed when it goes.
    Testing::FakeBase base;
    Engine::World world;
    Engine::HeadlessBackend backend;
    // Refers to world and backend, so it has to be declared after both.
    Engine::MainLoop loop{world, backend};
    ClickerController* clicker = nullptr;
    Engine::Ui::Button* tap = nullptr;
};

// The streak is raised before the gain is worked out, so the fifth tap already pays double: 4 × 60
// + 120 = 360, half of the 720 that level 1 costs.
TEST_F(ClickerTest, FourTapsAtTimesOneThenTheFifthDoubles) {
    EXPECT_EQ(clicker->experiencePerClick, 60.0);
    Tap(4);
    EXPECT_EQ(Experience(), 240.0);
    EXPECT_EQ(Combo().txtCombo->Text(), "x1");
    Tap();
    EXPECT_EQ(Experience(), 360.0);
    EXPECT_EQ(Combo().GetCurrentMultiplier(), 2.0f);
    EXPECT_EQ(Combo().txtCombo->Text(), "x2");
    EXPECT_EQ(clicker->_experienceText->Text(), "360 / 720");
    EXPECT_FLOAT_EQ(clicker->_experienceSlider->Value(), 0.5f);
    // Every gain rises from the button.
    EXPECT_EQ(UIFloatingTextController::Instance()->AvailableCount(),
              UIFloatingTextController::Instance()->poolSize - 5);
}

// 12 × 60 is exactly 720. Tapped quickly, the fifth tap would reach ×2 and the sum would no longer
// come out even, hence the pause after each one.
TEST_F(ClickerTest, TwelveSlowTapsAtTimesOneFillTheFirstLevel) {
    for (int i = 0; i < 12; ++i) {
        Tap();
        // The streak of one drains away before the next tap.
        Seconds(1.5);
        EXPECT_EQ(Combo().GetCurrentStreak(), 0.0f);
    }
    EXPECT_EQ(base.stats.Level(), 2);
    EXPECT_EQ(Experience(), 0.0);
    EXPECT_EQ(clicker->_levelText->Text(), "2");
    EXPECT_EQ(clicker->_experienceText->Text(), "0 / 864");
}

// At 15 a second, 0.6 s after the wait the streak is near 60 − 9 = 51, still in the ×3 tier.
// Another 0.1 s brings it to about 49.5, below the threshold of 50. The tolerances allow for whole
// frames.
TEST_F(ClickerTest, AStoppedStreakWaitsASecondThenDrainsByItsMultiplier) {
    Tap(60);
    ASSERT_EQ(Combo().GetCurrentStreak(), 60.0f);
    ASSERT_EQ(Combo().GetCurrentMultiplier(), 3.0f);
    Seconds(1.0);
    EXPECT_EQ(Combo().GetCurrentStreak(), 60.0f);
    // 15 a second at ×3: below 50 about 0.67 s later.
    Seconds(0.6);
    EXPECT_NEAR(Combo().GetCurrentStreak(), 60.0f - 15.0f * 0.6f, 0.6f);
    EXPECT_EQ(Combo().GetCurrentMultiplier(), 3.0f);
    Seconds(0.1);
    EXPECT_EQ(Combo().GetCurrentMultiplier(), 2.0f);
    EXPECT_EQ(Combo().txtCombo->Text(), "x2");
    // Then 10 a second at ×2.
    const float at = Combo().GetCurrentStreak();
    Seconds(1.0);
    EXPECT_NEAR(at - Combo().GetCurrentStreak(), 10.0f, 0.5f);
}

// The raise adds to a factor that starts at 1, so 60 × 1.25 = 75. Altogether 4 × 75 + 150 = 450
// stays below 720, so no level-up takes experience away from the sum.
TEST_F(ClickerTest, AResourcePerTapRaiseIsInTheNextTap) {
    base.stats.UpdateStat(StatType::ResourcePerTap, 0.25f);
    EXPECT_EQ(clicker->experiencePerClick, 75.0);
    Tap();
    EXPECT_EQ(Experience(), 75.0);
    // And with the combo multiplier on top: ×2 from the fifth quick tap.
    Tap(4);
    EXPECT_EQ(Experience(), 75.0 * 4 + 150.0);
}

TEST_F(ClickerTest, AutoClickTapsThatManyTimesASecondAndShowsItsAnimation) {
    UIAnimationAutoClicker& animation = *clicker->uIAnimationAutoClicker;
    Seconds(0.1);
    EXPECT_EQ(animation._canvasGroup->Alpha(), 0.0f);
    base.stats.autoClick = 4;
    // The routine looks again within a second.
    Seconds(1.0);
    // Taps made while the routine was picking up the new rate are left out by measuring a
    // difference: 4 a second for 2 s are 8 taps of 60.
    const double before = Experience();
    Seconds(2.0);
    EXPECT_EQ(Experience() - before, 8 * 60.0);
    EXPECT_EQ(animation._canvasGroup->Alpha(), 1.0f);
    EXPECT_TRUE(animation._animatorHamer->Enabled());
    EXPECT_EQ(animation._animatorHamer->Speed(), 4.0f);
    EXPECT_TRUE(animation._animatorClicker->IsPlaying());
    // Automatic taps build no streak.
    EXPECT_EQ(Combo().GetCurrentStreak(), 0.0f);
    base.stats.autoClick = 0;
    Seconds(2.0);
    EXPECT_EQ(animation._canvasGroup->Alpha(), 0.0f);
    EXPECT_FALSE(animation._animatorHamer->Enabled());
}

// Initialize may run again on a live clicker. Both the handler counts and the pace of automatic
// taps are checked, since a doubled routine would not show in the counts.
TEST_F(ClickerTest, ASecondInitializeBindsNothingTwice) {
    const size_t experienceHandlers = base.stats.OnChangeExperience.Count();
    const size_t statsHandlers = base.stats.OnChangeStats.Count();
    clicker->Initialize();
    clicker->Initialize();
    EXPECT_EQ(base.stats.OnChangeExperience.Count(), experienceHandlers);
    EXPECT_EQ(base.stats.OnChangeStats.Count(), statsHandlers);
    // One routine: one automatic tap a second, not three.
    base.stats.autoClick = 1;
    // Starting at 1.5 s keeps both ends of the 3 s window away from whole seconds, so a frame more
    // or less does not add or lose a tap.
    Seconds(1.5);
    const double before = Experience();
    Seconds(3.0);
    EXPECT_EQ(Experience() - before, 3 * 60.0);
    // Gone with the clicker.
    world.Destroy(clicker->Object());
    // The counts are read one frame after the destroy. From here on, clicker must not be used.
    loop.RunFrame();
    EXPECT_EQ(base.stats.OnChangeExperience.Count(), experienceHandlers - 1);
    EXPECT_EQ(base.stats.OnChangeStats.Count(), statsHandlers - 1);
    // Raises the event once more with the clicker gone; a handler left behind would run on a
    // destroyed object.
    base.stats.AddExperience(1);
}

TEST_F(ClickerTest, ReloadResetsTheCombo) {
    // Ten quick taps reach ×2, so the reset has a multiplier, a label and a filled bar to undo.
    Tap(10);
    clicker->Reload();
    EXPECT_EQ(Combo().GetCurrentStreak(), 0.0f);
    EXPECT_EQ(Combo().GetCurrentMultiplier(), 1.0f);
    EXPECT_EQ(Combo().txtCombo->Text(), "x1");
    EXPECT_EQ(Combo().comboSlider->Value(), 0.0f);
}

// A fresh save, and the screen controller's tutorial notifications recorded.
struct ComboTutorialTest : ClickerTest {
    ComboTutorialTest() {
        // The base constructor has just stored the tutorial as done; wiping the preferences takes
        // that back.
        Engine::Prefs::DeleteAll();
        shown = UIManager::onTotorial.Add([this](int id) { opened.push_back(id); });
        hidden = UIManager::onCloseTotorial.Add([this](int id) { closed.push_back(id); });
        world.CreateObject("Screens").AddComponent<UIManager>();
    }
    ~ComboTutorialTest() override {
        // The events are static and the handlers capture this, so they have to be removed before
        // the fixture is gone.
        UIManager::onTotorial.Remove(shown);
        UIManager::onCloseTotorial.Remove(hidden);
    }
    std::vector<int> opened;
    std::vector<int> closed;
    Engine::Event<int>::Subscription shown = 0;
    Engine::Event<int>::Subscription hidden = 0;
};

TEST_F(ComboTutorialTest, TheFirstTapOpensTheComboStepAndBlocksTapsForThreeRealSeconds) {
    Tap();
    EXPECT_EQ(opened, (std::vector<int>{10})) << "the first step asks for one tap";
    EXPECT_EQ(closed, (std::vector<int>{0}));
    EXPECT_TRUE(clicker->onTutorial);
    // The tap itself counted.
    EXPECT_EQ(Experience(), 60.0);
    // 2.9 s is just inside the three-second block and 3.1 s just past it. The two taps in between
    // are accepted by the button but pay nothing.
    Seconds(2.9);
    Tap(2);
    EXPECT_EQ(Experience(), 60.0);
    Seconds(0.2);
    EXPECT_FALSE(clicker->onTutorial);
    EXPECT_EQ(closed, (std::vector<int>{0, 10}));
    Tap();
    EXPECT_EQ(Experience(), 120.0);
    // Stored as done: a later streak of this save is not blocked again.
    EXPECT_EQ(PlayerPrefsManager::GetTutorial(0), 1);
    // Lets the streak drain, so the five taps build a new one that reaches a tier and could open
    // the step again.
    Seconds(3.0);
    Tap(5);
    EXPECT_EQ(opened, (std::vector<int>{10}));
    EXPECT_FALSE(clicker->onTutorial);
}

// Four seconds is past the moment when step 10 would have closed. Only the close of step 0, sent
// with the tap, may be on record.
TEST_F(ComboTutorialTest, TheStepsCloseDiesWithTheClicker) {
    Tap();
    ASSERT_EQ(opened, (std::vector<int>{10}));
    world.Destroy(clicker->Object());
    Seconds(4.0);
    EXPECT_EQ(closed, (std::vector<int>{0}));
}

TEST(UIComboSliderTest, TheStreakPicksTheTierTheFillAndTheColour) {
    Engine::World world;
    Engine::Ui::Canvas& canvas = Engine::Ui::CreateCanvas(world, "Canvas");
    auto& meter = Engine::Ui::CreateElement("Meter", canvas).Object();
    Engine::Ui::Create<Engine::Ui::Label>("Text", meter.GetTransform());
    auto& back = Engine::Ui::Create<Engine::Ui::Image>("Bar", meter.GetTransform());
    auto& fill = Engine::Ui::Create<Engine::Ui::Image>("Fill", back.GetTransform());
    back.Object().AddComponent<Engine::Ui::Slider>().SetFillRect(fill.Rect());
    // Added after the label and the slider, because the meter looks for them among its children.
    auto& combo = meter.AddComponent<UIComboSlider>();
    // Found among the meter's children.
    ASSERT_TRUE(combo.comboSlider);
    ASSERT_TRUE(combo.txtCombo);
    // Only the back image is listed, yet the fill is expected to take the tier's colour too.
    combo.images.emplace_back(&back);
    const glm::vec4 blue{0, 0, 1, 1}, green{0, 1, 0, 1}, red{1, 0, 0, 1};
    combo.SetComboDatas({{5, 2.0f, blue}, {50, 3.0f, green}, {500, 6.0f, red}});
    EXPECT_EQ(back.Color(), blue);

    // The fill is the way covered from the current tier to the next: 27.5 lies (27.5 − 5) / 45 =
    // 0.5 between 5 and 50, and 4 lies 4 / 5 = 0.8 before the first tier. The level is 0 both
    // below and in the first tier; the multiplier tells them apart.
    struct Case {
        float streak;
        float multiplier;
        int level;
        float fill;
        const char* text;
    };
    const Case cases[] = {
        {0, 1, 0, 0.0f, "x1"},     {4, 1, 0, 0.8f, "x1"},  {5, 2, 0, 0.0f, "x2"},
        {27.5f, 2, 0, 0.5f, "x2"}, {50, 3, 1, 0.0f, "x3"}, {275, 3, 1, 0.5f, "x3"},
        {600, 6, 2, 1.0f, "x6"},
    };
    for (const Case& c : cases) {
        // Takes the streak itself, not a gain to add, so each row stands alone.
        combo.UpdateCombo(c.streak);
        EXPECT_EQ(combo.GetCurrentMultiplier(), c.multiplier) << c.streak;
        EXPECT_EQ(combo.currentComboLevel, c.level) << c.streak;
        EXPECT_FLOAT_EQ(combo.comboSlider->Value(), c.fill) << c.streak;
        EXPECT_EQ(combo.txtCombo->Text(), c.text) << c.streak;
    }
    // The streak stops at the last tier; the meter takes that tier's colour.
    EXPECT_EQ(combo.GetCurrentStreak(), 500.0f);
    EXPECT_EQ(back.Color(), red);
    EXPECT_EQ(fill.Color(), red);
    combo.ResetCombo();
    EXPECT_EQ(combo.txtCombo->Text(), "x1");
    EXPECT_EQ(back.Color(), blue);

    // Without tiers the meter does nothing: the multiplier stays.
    UIComboSlider& bare =
        Engine::Ui::CreateElement("Bare", canvas).Object().AddComponent<UIComboSlider>();
    bare.UpdateCombo(40);
    EXPECT_EQ(bare.GetCurrentMultiplier(), 1.0f);
    EXPECT_EQ(bare.GetCurrentStreak(), 0.0f);
}

}  // namespace
}  // namespace Korvex
