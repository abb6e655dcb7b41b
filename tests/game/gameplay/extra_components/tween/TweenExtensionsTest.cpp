/*
 * Checks the Transform shortcuts and the plain action tween by stepping the clock by hand. A
 * typical case sets a start value, starts a tween and calls Frame, which begins a clock frame and
 * then runs the per-frame pass; no tween advances between those calls, so expected values are
 * simple fractions of the duration. The pass that reaches the end writes the target itself, which
 * lets final positions and scales be compared exactly, while values on the way get a tolerance.
 */
#include "game/gameplay/extra_components/tween/TweenExtensions.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/gameplay/extra_components/tween/Tween.h"
#include "tests/game/gameplay/extra_components/tween/TweenFixture.h"

namespace Korvex::DGTween {
namespace {

class TweenExtensionsTest : public Testing::TweenFixture {
  protected:
    Engine::World world;
    // Bound through world, so world has to be declared first: members are initialised in
    // declaration order.
    Engine::Transform& transform = world.CreateObject("target").GetTransform();
};

// Holds for a pure turn about Y, where w is cos(a/2) and y is sin(a/2), so atan2 yields half the
// angle.
float AngleAboutY(glm::quat q) {
    return glm::degrees(2.0f * std::atan2(q.y, q.w));
}

TEST_F(TweenExtensionsTest, DelayedScaleHoldsThenReachesTheTarget) {
    transform.SetLocalScale(glm::vec3(1));
    auto tween = TweenExtensions::DOScale(transform, 1.2, 0.2f, 0.5f, false, TweenType::Update);
    for (int pass = 1; pass <= 4; ++pass) {  // 0.5 s of delay in steps of 0.125 s
        Frame(0.125);
        EXPECT_EQ(transform.LocalScale(), glm::vec3(1)) << pass;
    }
    // 0.125 s of the 0.2 s duration is a progress of 0.625, and 1 + 0.2 * 0.625 is 1.125. The next
    // frame passes the end and lands on 1.2, not beyond it.
    Frame(0.125);
    EXPECT_NEAR(transform.LocalScale().x, 1.125f, 1e-5f);
    Frame(0.125);
    EXPECT_EQ(transform.LocalScale(), glm::vec3(1.2f));
    EXPECT_TRUE(tween->isCompleted);
    EXPECT_EQ(Tween::TweensCount(TweenType::Update), 0);
}

TEST_F(TweenExtensionsTest, TheStartIsTheValueAtTheCallNotWhenTheDelayEnds) {
    transform.SetLocalPosition(glm::vec3(0));
    TweenExtensions::DOLocalMove(transform, glm::vec3(10, 0, 0), 1, 0.25f);
    transform.SetLocalPosition(glm::vec3(4, 0, 0));  // moved by someone else while waiting
    Frame(0.25);
    Frame(0.25);
    // The first frame uses up the delay and the second is a quarter of the move: 0 + 10 * 0.25 is
    // 2.5. A start read when the delay ended would give 4 + 6 * 0.25, which is 5.5.
    EXPECT_NEAR(transform.LocalPosition().x, 2.5f, 1e-5f);
}

TEST_F(TweenExtensionsTest, DestroyingTheTargetEndsTheTweenWithoutCompletion) {
    Engine::SceneObject& object = world.CreateObject("doomed");
    int completions = 0;
    TweenExtensions::DOMove(object.GetTransform(), glm::vec3(0, 5, 0), 1)->OnComplete([&] {
        ++completions;
    });
    Frame(0.25);
    world.Destroy(object);
    // The destruction is flushed before the next pass. The 2 s of frames that follow exceed the 1
    // s duration, so a tween still running would have completed.
    world.FlushDestroys();
    for (int i = 0; i < 8; ++i) {
        Frame(0.25);
    }
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Tween::TweensCount(TweenType::Update), 0);
}

TEST_F(TweenExtensionsTest, SingleAxisMovesKeepTheOtherAxesAsTheyAreEachPass) {
    transform.SetPosition(glm::vec3(1, 0, 3));
    TweenExtensions::DOMoveY(transform, 4, 1);
    Frame(0.25);
    EXPECT_NEAR(transform.Position().y, 1.0f, 1e-5f);
    // x and z change while y is left to the tween. A move that stored its whole start vector would
    // pull them back to 1 and 3 in the next pass.
    transform.SetPosition(glm::vec3(7, transform.Position().y, -2));
    Frame(0.25);
    EXPECT_NEAR(transform.Position().x, 7.0f, 1e-5f);
    EXPECT_NEAR(transform.Position().y, 2.0f, 1e-5f);
    EXPECT_NEAR(transform.Position().z, -2.0f, 1e-5f);

    Engine::Transform& weapon = world.CreateObject("weapon").GetTransform();
    weapon.SetLocalPosition(glm::vec3(0.5f, 1, 0));
    TweenExtensions::DOLocalMoveZ(weapon, -0.15f, 0.1f);
    Frame(0.25);
    EXPECT_EQ(weapon.LocalPosition(), glm::vec3(0.5f, 1, -0.15f));
}

TEST_F(TweenExtensionsTest, WorldMovesFollowTheParent) {
    Engine::Transform& parent = world.CreateObject("parent").GetTransform();
    parent.SetPosition(glm::vec3(10, 0, 0));
    transform.SetParent(&parent, false);
    transform.SetLocalPosition(glm::vec3(0));
    TweenExtensions::DOMove(transform, glm::vec3(12, 0, 0), 0.5f);
    Frame(0.25);
    // World x runs from 10 to 12, so halfway it is 11; with the parent at 10 that is a local x of
    // 1.
    EXPECT_NEAR(transform.Position().x, 11.0f, 1e-4f);
    EXPECT_NEAR(transform.LocalPosition().x, 1.0f, 1e-4f);
}

TEST_F(TweenExtensionsTest, OvershootingEasesOvershootTheTargetAndEndExactlyOnIt) {
    transform.SetLocalScale(glm::vec3(0.3f));
    auto tween = TweenExtensions::DOScale(transform, 1.0f, 1.0f);
    tween->SetEasing(Ease::Type::BackOut);
    Frame(0.25);
    Frame(0.25);
    Frame(0.25);  // BackOut(0.75) is above 1
    EXPECT_GT(transform.LocalScale().x, 1.0f);
    Frame(0.25);
    EXPECT_EQ(transform.LocalScale(), glm::vec3(1.0f));
}

TEST_F(TweenExtensionsTest, RotationsBlendFromTheCurrentRotation) {
    const glm::quat quarter = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    TweenExtensions::DORotate(transform, quarter, 1);
    Frame(0.25);
    Frame(0.25);
    EXPECT_NEAR(AngleAboutY(transform.Rotation()), 45.0f, 1e-3f);
    // Time reaches 1 s in the first of these frames; the second must leave the finished rotation
    // alone.
    Frame(0.5);
    Frame(0.5);
    EXPECT_NEAR(AngleAboutY(transform.Rotation()), 90.0f, 1e-3f);

    Engine::Transform& other = world.CreateObject("other").GetTransform();
    TweenExtensions::DOLocalRotate(other, glm::vec3(0, 60, 0), 1);
    Frame(0.25);
    EXPECT_NEAR(AngleAboutY(other.LocalRotation()), 15.0f, 1e-3f);
    TweenExtensions::DOLocalRotate(world.CreateObject("q").GetTransform(), quarter, 1);
    TweenExtensions::DORotate(world.CreateObject("e").GetTransform(), glm::vec3(0, 30, 0), 1);
    Frame(0.25);
    EXPECT_NEAR(AngleAboutY(world.FindObject("q")->GetTransform().LocalRotation()), 22.5f, 1e-3f);
    EXPECT_NEAR(AngleAboutY(world.FindObject("e")->GetTransform().Rotation()), 7.5f, 1e-3f);
}

TEST_F(TweenExtensionsTest, ShortcutsTakeTheirPhaseAndClock) {
    transform.SetLocalScale(glm::vec3(0));
    TweenExtensions::DOScale(transform, 1.0f, 0.1f, 0, true, TweenType::FixedUpdate);
    Engine::Clock::SetTimeScale(0);
    Frame(0.25);
    EXPECT_EQ(transform.LocalScale().x, 0.0f);  // not its phase
    Tween::RunFixedUpdate();
    EXPECT_NEAR(transform.LocalScale().x, 0.2f, 1e-5f);  // unscaled physics step of 0.02 s
}

TEST_F(TweenExtensionsTest, ActionTweenHandsOverStartResultAndProgress) {
    float seen = -1;
    // The callback gets both end values and the progress, not a blended value, so the mixing is up
    // to the caller: 10 + 10 * 0.25 is 12.5.
    TweenExtensions::DOAction<float>([&](float a, float b, float t) { seen = a + (b - a) * t; },
                                     10.0f, 20.0f, 1.0f);
    Frame(0.25);
    EXPECT_NEAR(seen, 12.5f, 1e-5f);
    Frame(0.25);
    Frame(0.25);
    Frame(0.25);
    EXPECT_EQ(seen, 20.0f);
}

TEST_F(TweenExtensionsTest, KillActiveKillsOnlyARunningCase) {
    EXPECT_FALSE(TweenExtensions::KillActive(nullptr));
    std::shared_ptr<TweenCase> recoil = TweenExtensions::DOLocalMoveZ(transform, -0.15f, 0.1f);
    EXPECT_TRUE(TweenExtensions::KillActive(recoil));
    // False although no pass has run since the kill, so a true result means that this very call
    // ended the tween.
    EXPECT_FALSE(TweenExtensions::KillActive(recoil));
    Frame(0.25);
    EXPECT_EQ(transform.LocalPosition().z, 0.0f);
    auto finished = TweenExtensions::DOLocalMoveZ(transform, 1, 0.1f);
    Frame(0.25);
    EXPECT_FALSE(TweenExtensions::KillActive(finished));
}

}  // namespace
}  // namespace Korvex::DGTween
