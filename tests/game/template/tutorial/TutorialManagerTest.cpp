/*
 * Drives the tutorial manager and its steps frame by frame, checking when touches are locked, when
 * the level is paused and resumed, and which steps are stored as done. The fixture builds a small
 * canvas by hand, and the tests reach the manager through UIManager's events or directly. A shown
 * step locks touches while its hole animates, and the end of that animation, or the step going
 * away, releases them. Closing a step stores it in the preferences, so a test that shows the same
 * step again must clear them first. The last test covers the pulsing hand on its own.
 */
#include "game/template/tutorial/TutorialManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProcessTest.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/io/Prefs.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/MainLoop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rectangle.h"
#include "engine/ui/System.h"
#include "engine/ui/tween/Tweens.h"
#include "game/GameMain.h"
#include "game/GameRuntime.h"
#include "game/template/core/PlayerPrefsManager.h"
#include "game/template/core/UIManager.h"
#include "game/template/tutorial/TutorialHand.h"
#include "game/template/tutorial/TutorialStep.h"

namespace {

using UISystems::GameState;
using UISystems::UIManager;

// A tutorial of three steps (ids 0, 3 and 4; the ids between have none) over a full-screen
// button, with the touch lock, on frames of 1/60 s. Pauses and resumes of the level are
// counted.
struct Tutorial : ProcessTest {
    Tutorial() {
        // A step stored as done is not shown again, so leftovers in the preferences would make the
        // first request of a test do nothing.
        Engine::Prefs::DeleteAll();
        UIManager::onPauseGameSet.Add([this] { ++pauses; });
        UIManager::onResumeGame.Add([this] { ++resumes; });
        UIManager::gameState = GameState::GAME;
        // Everything up to EndBuild is created and wired as one scene, so the manager has its list
        // and its lock image in place when the build ends.
        world.BeginBuild();
        Engine::Ui::Canvas& canvas = Engine::Ui::CreateCanvas(world, "Screens");
        auto& under = Engine::Ui::Create<Engine::Ui::Image>("Control", canvas);
        under.Rect()->Stretch();
        under.Object().AddComponent<Engine::Ui::Button>().Clicked().Add([this] { ++presses; });
        Engine::Ui::Rectangle& root = Engine::Ui::CreateElement("TUTORIAL", canvas);
        root.Stretch();
        manager = &root.Object().AddComponent<TutorialManager>();
        // The id is the index into this list. Slots 1 and 2 stay null, which gives the tests ids
        // in range that have no step.
        manager->_listTutorial.resize(5);
        for (int id : {0, 3, 4}) {
            Engine::Ui::Rectangle& stepRoot =
                Engine::Ui::CreateElement("Step " + std::to_string(id), root);
            stepRoot.Stretch();
            auto& step = stepRoot.Object().AddComponent<TutorialStep>();
            step.tutorialId = id;
            auto& overlay = Engine::Ui::Create<Engine::Ui::Image>("Overlay", stepRoot);
            // The overlay lets touches pass, so the lock image alone decides whether a press
            // reaches the button below.
            overlay.SetCatchesTouches(false);
            step.overlay = &overlay;
            Engine::Ui::Rectangle& unmask = Engine::Ui::CreateElement("Unmask", stepRoot);
            // Two is the hole's resting scale. It differs from 1 so that tests can tell a return
            // to the step's own scale from a reset to the default.
            unmask.GetTransform().SetLocalScale(glm::vec3(2.0f));
            step.unmask = &unmask;
            stepRoot.Object().SetActive(false);
            manager->_listTutorial[static_cast<size_t>(id)] = &step;
        }
        auto& lock = Engine::Ui::Create<Engine::Ui::Image>("Lock", root);
        lock.Rect()->Stretch();
        lock.SetEnabled(false);
        manager->_lockObj = &lock;
        world.EndBuild();
        loop.RunFrame();
    }
    ~Tutorial() override { Engine::Prefs::DeleteAll(); }

    // Dereferences the slot unchecked, so it may be used with 0, 3 and 4 only.
    TutorialStep& Step(int id) { return *manager->_listTutorial[static_cast<size_t>(id)]; }
    bool Shown(int id) { return Step(id).Object().ActiveSelf(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            loop.RunFrame();
        }
    }
    // Whether a touch in the middle of the screen reaches the control under the tutorial.
    bool TouchGetsThrough() {
        // Presses add up over a whole test, so the answer is the change made by this one touch and
        // not the total.
        const int before = presses;
        Engine::Ui::System::PressAt({270.0f, 480.0f});
        return presses > before;
    }

    // Must be declared before the references below, which are initialised from it in declaration
    // order.
    Lanehold::GameRuntime run{Lanehold::GameRunSettings::Bare()};
    Engine::World& world = run.GetWorld();
    Engine::MainLoop& loop = run.Loop();
    Engine::PhysicsWorld& physics = run.Physics();
    TutorialManager* manager = nullptr;
    int pauses = 0;
    int resumes = 0;
    int presses = 0;
};

TEST_F(Tutorial, AStepLocksTouchesWhileItsHoleClosesInThenPausesUntilItIsClosed) {
    UIManager::onTotorial.Invoke(3);
    EXPECT_TRUE(Shown(3));
    EXPECT_EQ(manager->ShownStep(), &Step(3));
    // The pause is already counted here, before a single frame has run, so it comes with the
    // showing of the step and not with the end of its animation.
    EXPECT_EQ(pauses, 1);
    EXPECT_TRUE(manager->IsLocked());
    EXPECT_FALSE(TouchGetsThrough());
    // 1.4 s of hole animation: still locked a little before its end, open right after it.
    Frames(80);
    // 80 frames are 1.33 s, short of 1.4 s; the 6 that follow make 86, or 1.43 s, just past it.
    EXPECT_TRUE(manager->IsLocked());
    Frames(6);
    EXPECT_FALSE(manager->IsLocked());
    EXPECT_TRUE(TouchGetsThrough());

    UIManager::onCloseTotorial.Invoke(3);
    EXPECT_FALSE(Shown(3));
    EXPECT_EQ(UISystems::PlayerPrefsManager::GetTutorial(3), 1);
    EXPECT_EQ(resumes, 1);
    // Done: asked again, it neither shows nor pauses.
    UIManager::onTotorial.Invoke(3);
    EXPECT_FALSE(Shown(3));
    EXPECT_EQ(pauses, 1);
    UIManager::onCloseTotorial.Invoke(3);
    EXPECT_EQ(resumes, 1);
}

TEST_F(Tutorial, AnIdWithoutAStepNeitherLocksNorPauses) {
    Engine::LogCapture log;
    // The ids cover both kinds of miss: 1 and 2 are null slots, while 5 is one past the last
    // index, 99 is far past it and -1 lies below the first.
    for (int id : {1, 2, 5, 99, -1}) {
        manager->SetTutorial(id);
        EXPECT_FALSE(manager->IsLocked()) << id;
        EXPECT_EQ(manager->ShownStep(), nullptr) << id;
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning,
                                 "No step for tutorial id " + std::to_string(id)))
            << id;
    }
    EXPECT_EQ(pauses, 0);
    EXPECT_TRUE(TouchGetsThrough());
}

TEST_F(Tutorial, AStepThatGoesAwayDuringItsAnimationLeavesTouchesUnlocked) {
    struct Case {
        const char* how;
        // A plain function pointer, so the lambdas capture nothing and get the fixture as their
        // argument.
        void (*close)(Tutorial&);
    };
    const Case cases[] = {
        {"closed", [](Tutorial& t) { t.manager->HideAllTutorials(3); }},
        {"its area tapped", [](Tutorial& t) { t.Step(3).OnClickableAreaClicked(); }},
        {"replaced", [](Tutorial& t) { t.manager->SetTutorial(4); }},
    };
    for (const Case& c : cases) {
        // The case before may have stored step 3 as done, and then it would not show again.
        Engine::Prefs::DeleteAll();
        manager->SetTutorial(3);
        // 30 frames are 0.5 s, well inside the 1.4 s animation, so the step goes away while it
        // still holds the lock.
        Frames(30);
        ASSERT_TRUE(manager->IsLocked()) << c.how;
        c.close(*this);
        if (manager->ShownStep() != nullptr) {
            // The step that took its place locks for its own animation, and unlocks after it.
            Frames(90);
        }
        EXPECT_FALSE(manager->IsLocked()) << c.how;
        // Waits past the time at which step 3 would have finished by itself, so a late end of the
        // cut-off animation cannot go unnoticed.
        Frames(90);
        EXPECT_FALSE(manager->IsLocked()) << c.how;
        EXPECT_EQ(Step(3).unmask->GetTransform().LocalScale(), glm::vec3(2.0f)) << c.how;
        // Closes the replacement in the last case, where step 4 is showing.
        manager->HideAllTutorials(4);
    }
}

TEST_F(Tutorial, ARepeatedRequestIsIgnoredAndEachStepIsSubscribedOnce) {
    manager->SetTutorial(3);
    Frames(30);
    manager->SetTutorial(3);
    EXPECT_EQ(pauses, 1) << "one pause for one step";
    // The animation runs on from where it was: it ends 1.4 s after the first request.
    Frames(56);
    // 30 and 56 frames make 86, or 1.43 s, since the first request. Had the second one restarted
    // the animation, only 0.93 s would have passed and the lock would still be on.
    EXPECT_FALSE(manager->IsLocked());
    // Shown again after another step took its place: still one unlock listener each.
    manager->SetTutorial(4);
    manager->SetTutorial(3);
    manager->SetTutorial(4);
    manager->SetTutorial(3);
    // Step 3 has been brought up three times and step 4 twice, so listeners added on each showing
    // without being removed would give 3 and 2 here.
    EXPECT_EQ(Step(3).onUnmaskSequenceComplete.Count(), 1u);
    EXPECT_EQ(Step(4).onUnmaskSequenceComplete.Count(), 1u);
    EXPECT_EQ(Step(3).onHidden.Count(), 1u);
}

TEST_F(Tutorial, ClosingResumesOnlyAStepThatWasShowingOverPlay) {
    struct Case {
        const char* name;
        bool show;
        GameState state;
        int resumes;
    };
    const Case cases[] = {
        {"shown over play", true, GameState::GAME, 1},
        {"shown over the menu", true, GameState::MENU, 0},
        {"shown over the card screen", true, GameState::MENUGAME, 0},
        {"never shown", false, GameState::GAME, 0},
    };
    for (const Case& c : cases) {
        // Each case stores step 0 as done, so it is cleared before the next one can show it.
        Engine::Prefs::DeleteAll();
        resumes = 0;
        UIManager::gameState = c.state;
        if (c.show) {
            manager->SetTutorial(0);
        }
        // Called in the last case too, where nothing is showing: the step is still stored as done,
        // but no resume is sent.
        manager->HideAllTutorials(0);
        EXPECT_EQ(resumes, c.resumes) << c.name;
        EXPECT_EQ(UISystems::PlayerPrefsManager::GetTutorial(0), 1) << c.name << ": stored";
        EXPECT_EQ(manager->ShownStep(), nullptr) << c.name;
        EXPECT_FALSE(manager->IsLocked()) << c.name;
    }
}

TEST_F(Tutorial, TheHoleGrowsFiftyTimesInATenthThenClosesOnTheControlOverOnePointThree) {
    int completions = 0;
    Step(0).onUnmaskSequenceComplete.Add([&] { ++completions; });
    manager->SetTutorial(0);
    const Engine::Transform& hole = Step(0).unmask->GetTransform();
    float largest = 0.0f;
    int largestAt = 0;
    for (int frame = 1; frame <= 84; ++frame) {
        loop.RunFrame();
        if (hole.LocalScale().x > largest) {
            largest = hole.LocalScale().x;
            largestAt = frame;
        }
    }
    // The whole run is eased out-quadratic, so its first tenth of a second of tween time
    // passes within the first few frames.
    EXPECT_NEAR(largest, 100.0f, 8.0f);
    // The peak is 2 x 50 = 100, at 0.1 s of the 1.4 s of tween time. With the easing 1 - (1 -
    // p)^2, that is reached at p = 0.036, about 0.05 s or three frames in. A frame may fall beside
    // the peak, hence the tolerance of 8 above.
    EXPECT_LE(largestAt, 6);
    EXPECT_EQ(hole.LocalScale(), glm::vec3(2.0f));
    // The 84 frames of the loop are exactly 1.4 s; the completion is counted after one more.
    loop.RunFrame();
    EXPECT_EQ(completions, 1);
}

TEST(TutorialHandPulse, GrowsToOnePointTwoInHalfASecondBackAndForthAndRestsWhenHidden) {
    // This test does not use the ProcessTest fixture, so it resets the process state itself, here
    // and at its end.
    Engine::ResetProcessState();
    Lanehold::GameRuntime game{Lanehold::GameRunSettings::Bare()};
    Engine::World& world = game.GetWorld();
    Engine::MainLoop& loop = game.Loop();
    Engine::Ui::Canvas& canvas = Engine::Ui::CreateCanvas(world, "Canvas");
    Engine::Ui::Rectangle& rect = Engine::Ui::CreateElement("Hand", canvas);
    // The object is inactive while the component is added and given its rectangle, so that
    // switching it on below starts the pulse with the hand already set.
    rect.Object().SetActive(false);
    auto& hand = rect.Object().AddComponent<TutorialHand>();
    hand.hand = &rect;
    rect.Object().SetActive(true);
    auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            loop.RunFrame();
        }
        return rect.GetTransform().LocalScale().x;
    };
    EXPECT_NEAR(run(30), 1.2f, 1e-4f);
    EXPECT_NEAR(run(30), 1.0f, 1e-4f);
    EXPECT_NEAR(run(30), 1.2f, 1e-4f);
    // 15 frames after the peak is halfway back, 1.1. The tolerance is wider here because the scale
    // is in motion, while the checks above fall on turning points.
    EXPECT_NEAR(run(15), 1.1f, 0.01f);
    // Hidden in mid-pulse at about 1.1, so the scale of 1 must come from the hiding itself.
    rect.Object().SetActive(false);
    EXPECT_EQ(rect.GetTransform().LocalScale(), glm::vec3(1.0f));
    EXPECT_FALSE(Engine::Ui::Tweens::IsTweening(rect.Object()));
    Engine::ResetProcessState();
}

}  // namespace
