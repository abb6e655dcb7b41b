/*
 * Drives the pop-in, press, delayed-button, progress-strip and notice effects frame by frame on a
 * headless canvas and checks scale, position, alpha and active flags at chosen frames. The
 * fixture's Frames steps the main loop and ScaleOf reads an element's local scale, so a delay or
 * duration is checked by counting frames at 60 per second. The tests set up an element's starting
 * state before adding the effect, trigger the effect by a call or a press, then look just before
 * and just after the moment something should change. Strip builds the node lists that the progress
 * tests share.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/tween/Tweens.h"
#include "game/gameplay/ui/DelayedButton.h"
#include "game/template/ProgressUIManager.h"
#include "game/template/TextNotiEffect.h"
#include "game/template/core/AnimatedElement.h"
#include "game/template/core/PopOut.h"
#include "game/template/core/Utils.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using Engine::Ui::Rectangle;

struct UiEffects : UiFixture {
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            loop.RunFrame();
        }
    }
    // Reads x alone to stand for the whole scale, so a component that scaled y or z differently
    // would go unnoticed here.
    float ScaleOf(const Engine::Component& c) { return c.GetTransform().LocalScale().x; }
};

// --- PopOut --------------------------------------------------------------------------------------

TEST_F(UiEffects, AnInPlacePopGrowsFromOneOverThresholdToThresholdThenSettlesAtOne) {
    Rectangle& rect = Engine::Ui::CreateElement("Panel", canvas);
    // The 0.5 s delay is 30 frames, which is why the scale must still be 0 after 29 of them.
    auto& pop = rect.Object().AddComponent<PopOut>(true, 0.5f);
    EXPECT_EQ(ScaleOf(rect), 0.0f) << "hidden until its screen shows it";
    pop.PlayShowAnim();
    Frames(29);
    EXPECT_EQ(ScaleOf(rect), 0.0f) << "waits its delay";
    int waited = 29;
    // Searches for the first visible frame instead of fixing it, since rounding of summed frame
    // times can move it by one. The cap of 40 ends the loop if the pop never starts, and the check
    // after it then fails.
    while (ScaleOf(rect) == 0.0f && waited < 40) {
        Frames(1);
        ++waited;
    }
    EXPECT_LE(waited, 31);
    // From 1/1.2 (the first frame of its growth already under way) to 1.2 in 0.5 s, then 1.
    EXPECT_NEAR(ScaleOf(rect), 1.0f / 1.2f, 0.05f);
    // With the frame that ended the search, these 29 make the 30 frames, or 0.5 s, of growth.
    Frames(29);
    EXPECT_NEAR(ScaleOf(rect), 1.2f, 0.005f);
    Frames(30);
    EXPECT_NEAR(ScaleOf(rect), 1.0f, 0.005f);
    // One more frame lets the end value be written exactly and the tween finish, so equality and
    // IsPlaying can be checked without a tolerance.
    Frames(1);
    EXPECT_EQ(ScaleOf(rect), 1.0f);
    EXPECT_FALSE(pop.IsPlaying());
}

TEST_F(UiEffects, ASlidingPopComesUpFromBelowOvershootsANinthAndSettles) {
    Rectangle& rect = Engine::Ui::CreateElement("Panel", canvas);
    // The position has to be set before PopOut is added: the component takes its resting place
    // then, as the oldPos check shows with no frame run in between.
    rect.SetAnchoredPosition({40.0f, 100.0f});
    auto& pop = rect.Object().AddComponent<PopOut>(false);
    EXPECT_EQ(pop.oldPos, glm::vec2(40.0f, 100.0f));
    pop.PlayShowAnim();
    // The jump below the screen happens inside PlayShowAnim, before a frame runs, so the element
    // does not flash at its resting place. Only y moves: -1.5 * 1920 = -2880.
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(40.0f, -1.5f * 1920.0f));
    // One frame to get started and 24 frames (0.4 s) of rise reach the top of the overshoot, 100 +
    // 1920 / 9, about 313.3. The 18 frames after that (0.3 s) bring it back to 100.
    Frames(1 + 24);
    EXPECT_NEAR(rect.AnchoredPosition().y, 100.0f + 1920.0f / 9.0f, 0.5f);
    Frames(18);
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(40.0f, 100.0f));
}

TEST_F(UiEffects, ARestartedPopStartsOverFromBelowWithNothingOfTheFirstLeft) {
    Rectangle& rect = Engine::Ui::CreateElement("Panel", canvas);
    auto& pop = rect.Object().AddComponent<PopOut>(false, 0.2f);
    pop.PlayShowAnim();
    // The 0.2 s delay takes 12 frames, one more starts the slide, and 20 frames leave it part of
    // the way up.
    Frames(12 + 1 + 20);
    ASSERT_GT(rect.AnchoredPosition().y, -1000.0f) << "the first slide is under way";
    pop.PlayShowAnim();
    EXPECT_EQ(rect.AnchoredPosition().y, -1.5f * 1920.0f) << "back below the screen";
    // The first slide would have ended in these frames and pulled the element up.
    Frames(12);
    EXPECT_EQ(rect.AnchoredPosition().y, -1.5f * 1920.0f) << "the new delay holds it";
    // After the new delay the whole slide needs its 24 frames up and 18 back, 42 in all.
    Frames(1 + 42);
    EXPECT_EQ(rect.AnchoredPosition().y, 0.0f);
    // The pop's tweens are registered under the component itself, so this finds leftovers of
    // either run.
    EXPECT_FALSE(Engine::Ui::Tweens::IsTweeningTarget(&pop));
}

TEST_F(UiEffects, EnablingAScreenPopsTheElementsShownUnderIt) {
    Rectangle& screen = Engine::Ui::CreateElement("Screen", canvas);
    auto& group = screen.Object().AddComponent<Engine::Ui::CanvasGroup>();
    Rectangle& shown = Engine::Ui::CreateElement("Shown", screen);
    shown.Object().AddComponent<PopOut>(true);
    Rectangle& hidden = Engine::Ui::CreateElement("Hidden", screen);
    auto& hiddenPop = hidden.Object().AddComponent<PopOut>(true);
    // Hidden before the screen is enabled, because EnableCG picks the elements to pop at the
    // moment of the call. The scale of 0 checked below is what adding PopOut left.
    hidden.Object().SetActive(false);
    UISystems::Utils::EnableCG(&group, true);
    Frames(2 + 60);
    EXPECT_NEAR(ScaleOf(shown), 1.0f, 1e-4f);
    EXPECT_FALSE(hiddenPop.IsPlaying());
    EXPECT_EQ(ScaleOf(hidden), 0.0f);
}

// --- AnimatedElement -----------------------------------------------------------------------------

TEST_F(UiEffects, APressedControlShrinksToNineTenthsAndComesBackOnReleaseOrWhenHidden) {
    Engine::Ui::Button& button = MakeButton("Button", canvas, {0, 0});
    auto& pressed =
        button.Object().AddComponent<UISystems::AnimatedElement>(Engine::Ui::Easing::Linear, 0.2f);
    const glm::vec2 at = Pixel({0, 0});
    Engine::Ui::System::PressDown(at);
    // Linear easing over 0.2 s, or 12 frames, makes the halfway value easy to name: after 6 frames
    // 1 has gone half of the way to 0.9, which is 0.95.
    Frames(6);
    EXPECT_NEAR(ScaleOf(button), 0.95f, 1e-3f);
    Frames(6);
    EXPECT_NEAR(ScaleOf(button), 0.9f, 1e-4f);
    Engine::Ui::System::ReleaseAt(at);
    Frames(12);
    EXPECT_NEAR(ScaleOf(button), 1.0f, 1e-4f);

    Engine::Ui::System::PressDown(at);
    Frames(12);
    ASSERT_TRUE(pressed.IsPressed());
    // Hiding has to reset the scale within the call, as no frame runs before the check. The later
    // frames after showing it again prove that no old shrink tween resumes.
    button.Object().SetActive(false);
    EXPECT_EQ(ScaleOf(button), 1.0f) << "not left shrunk by a press it never saw end";
    button.Object().SetActive(true);
    Frames(12);
    EXPECT_EQ(ScaleOf(button), 1.0f);
}

// --- DelayedButton -------------------------------------------------------------------------------

TEST_F(UiEffects, ADelayedButtonAppearsAfterItsDelayAndGrowsToHalfScale) {
    Engine::Ui::Button& button = MakeButton("Button", canvas, {0, 0});
    auto& group = button.Object().AddComponent<Engine::Ui::CanvasGroup>();
    auto& delayed = button.Object().AddComponent<DelayedButton>();
    // The starting scale of 0.2 is checked after one frame, when the component has had its chance
    // to set itself up.
    Frames(1);
    EXPECT_NEAR(ScaleOf(button), 0.2f, 1e-6f);
    delayed.ShowButton();
    EXPECT_EQ(group.Alpha(), 0.0f);
    EXPECT_FALSE(group.Interactable());
    EXPECT_FALSE(group.BlocksTouches());
    // The wait is 2 s, or 120 frames: still hidden after 119, shown after 121. The frame on either
    // side absorbs rounding.
    Frames(119);
    EXPECT_EQ(group.Alpha(), 0.0f);
    Frames(2);
    EXPECT_EQ(group.Alpha(), 1.0f);
    EXPECT_TRUE(group.Interactable());
    EXPECT_TRUE(group.BlocksTouches());
    Frames(30);
    EXPECT_NEAR(ScaleOf(button), 0.5f, 1e-4f);
    // Shown again: hidden at once, and the wait starts over.
    delayed.ShowButton();
    EXPECT_EQ(group.Alpha(), 0.0f);
    // Half of the new wait. Had the second call not hidden the button, or had the first run still
    // been in charge, alpha would be 1.
    Frames(60);
    EXPECT_EQ(group.Alpha(), 0.0f);
}

// --- ProgressUIManager ---------------------------------------------------------------------------

struct Strip {
    explicit Strip(Engine::Component& parent, int backgrounds) {
        Rectangle& root = Engine::Ui::CreateElement("Strip", parent);
        manager = &root.Object().AddComponent<ProgressUIManager>();
        for (int i = 0; i < backgrounds; ++i) {
            manager->bgNots.emplace_back(&Engine::Ui::CreateElement("Bg", root).Object());
        }
        // Gives the lists one, two and three nodes, so a list's length equals the count passed to
        // SetupProgress that selects it.
        ProgressUIManager::Objects* lists[] = {&manager->progressNode1, &manager->progressNode2,
                                               &manager->progressNode3};
        for (int count = 1; count <= 3; ++count) {
            for (int i = 0; i < count; ++i) {
                lists[count - 1]->emplace_back(&Engine::Ui::CreateElement("Node", root).Object());
            }
        }
    }
    // Reads each node's own active flag rather than its state in the hierarchy, so the result does
    // not depend on the parents being shown.
    std::vector<bool> Lit(const ProgressUIManager::Objects& list) const {
        std::vector<bool> lit;
        for (const auto& node : list) {
            lit.push_back(node->ActiveSelf());
        }
        return lit;
    }
    // Not owned: the component lives on the "Strip" object in the world, so the pointer is good
    // only while that object exists.
    ProgressUIManager* manager = nullptr;
};

TEST_F(UiEffects, AStripOfTwoShowsItsBackgroundAndLightsItsNodesInTurn) {
    Strip strip(canvas, 3);
    ProgressUIManager& p = *strip.manager;
    // A count of 2 selects the background at index 1, count - 1, and makes progressNodes the
    // two-node list with its first node lit.
    p.SetupProgress(2);
    EXPECT_FALSE(p.bgNots[0]->ActiveSelf());
    EXPECT_TRUE(p.bgNots[1]->ActiveSelf());
    EXPECT_FALSE(p.bgNots[2]->ActiveSelf());
    EXPECT_EQ(strip.Lit(p.progressNodes), (std::vector<bool>{true, false}));
    p.UpdateProgress(1);
    EXPECT_EQ(strip.Lit(p.progressNode2), (std::vector<bool>{true, true}));
    // Indices 7 and -1 lie outside the two nodes; both calls must return without touching a node
    // out of range.
    p.UpdateProgress(7);
    p.UpdateProgress(-1);
    // A count it has no strip for keeps the strip in use, all dark but the first.
    p.SetupProgress(5);
    EXPECT_EQ(strip.Lit(p.progressNode2), (std::vector<bool>{true, false}));
    EXPECT_FALSE(p.bgNots[1]->ActiveSelf());
}

TEST_F(UiEffects, AStripWithFewerBackgroundsUsesThoseThereAre) {
    Strip strip(canvas, 1);
    ProgressUIManager& p = *strip.manager;
    p.SetupProgress(3);
    // A count of 3 asks for the background at index 2, which a list of one does not have. The
    // nodes must still be set up, and the background that belongs to count 1 stays dark.
    EXPECT_FALSE(p.bgNots[0]->ActiveSelf());
    EXPECT_EQ(strip.Lit(p.progressNodes), (std::vector<bool>{true, false, false}));
    p.SetupProgress(1);
    EXPECT_TRUE(p.bgNots[0]->ActiveSelf());
}

// --- TextNotiEffect ------------------------------------------------------------------------------

TEST_F(UiEffects, ASecondNoticeCutsTheFirstShortAndRunsItsFullTwoPointTwoSeconds) {
    auto& label = Engine::Ui::Create<Engine::Ui::Label>("Notice", canvas);
    auto& notice = label.Object().AddComponent<TextNotiEffect>();
    // The label must be assigned before the first frame, in which the effect hides it.
    notice.textNoti = &label;
    Frames(1);
    EXPECT_FALSE(label.Object().ActiveSelf());
    notice.ShowNoti("first");
    // Half a second into the first notice, so its rise and fade have begun and the second call has
    // something to reset.
    Frames(30);
    notice.ShowNoti("second");
    EXPECT_EQ(label.Text(), "second");
    EXPECT_EQ(label.Rect()->AnchoredPosition(), glm::vec2(0.0f));
    EXPECT_EQ(label.Alpha(), 1.0f);
    Frames(12);
    EXPECT_NEAR(ScaleOf(label), 1.2f, 1e-4f);
    // The whole notice takes 2.2 s, or 132 frames. Counted from the second call this is frame 131,
    // and two more pass the end; a timer left over from the first notice would have hidden the
    // label 30 frames earlier.
    Frames(119);
    EXPECT_TRUE(label.Object().ActiveSelf()) << "still rising";
    Frames(2);
    EXPECT_FALSE(label.Object().ActiveSelf());
    // Hiding leaves the label at the end of its rise and fully faded, so ShowNoti has to restore
    // position and alpha on its next call.
    EXPECT_NEAR(label.Rect()->AnchoredPosition().y, 250.0f, 1e-3f);
    EXPECT_NEAR(label.Alpha(), 0.0f, 1e-6f);
}

}  // namespace
