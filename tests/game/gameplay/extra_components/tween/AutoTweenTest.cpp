/*
 * Plays scale and rotation tweens on objects in a world and checks the transform after frames of
 * 0.25, covering loop types, delay, reversed direction, a custom curve and re-enabling. A test
 * builds an object with one tween, steps frames, then compares the transform and, in some cases,
 * the tween's loop state or the number of update tweens still registered. Durations are 1 or 0.5,
 * so a first loop takes four or two steps. Sums of 0.25 are exact in floating point, which puts
 * loop ends on known passes.
 */
#include "game/gameplay/extra_components/tween/AutoTween.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/gameplay/extra_components/tween/DoRotateTween.h"
#include "game/gameplay/extra_components/tween/DoScaleTween.h"
#include "game/gameplay/extra_components/tween/Tween.h"
#include "tests/game/gameplay/extra_components/tween/TweenFixture.h"

namespace Korvex::DGTween {
namespace {

class AutoTweenTest : public Testing::TweenFixture {
  protected:
    // An object at scale `scale` carrying a scale tween set up by `configure`.
    template <class Kind, class F>
    Kind& Make(glm::vec3 scale, F configure) {
        // Scale and settings are both in place before EndBuild. The expected values rely on that:
        // the scale given here is the one the tween starts from, or returns to with From.
        world.BeginBuild();
        Engine::SceneObject& object = world.CreateObject("animated");
        object.GetTransform().SetLocalScale(scale);
        Kind& kind = object.AddComponent<Kind>();
        configure(kind);
        world.EndBuild();
        return kind;
    }

    // The scale on x after each of `passes` frames of `dt`.
    std::vector<float> Run(Engine::Transform& t, int passes, double dt) {
        std::vector<float> xs;
        // Nothing is reset here, so a second call carries on from where the previous one left the
        // tween.
        for (int i = 0; i < passes; ++i) {
            Frame(dt);
            xs.push_back(t.LocalScale().x);
        }
        return xs;
    }

    // GoogleTest constructs a new fixture for each test, so objects from one test never appear in
    // another's world. References returned by Make must not outlive it.
    Engine::World world;
};

TEST_F(AutoTweenTest, YoyoWithThreeLoopsPlaysForwardBackForwardAndStops) {
    auto& tween = Make<DoScaleTween>(glm::vec3(1), [](DoScaleTween& t) {
        t.duration = 1;
        t.target = glm::vec3(2);
        t.loopAmount = 3;
        t.loopType = LoopType::Yoyo;
    });
    // A new loop starts inside the pass that ends the previous one and already takes that
    // pass's step, so each turn shows as a repeated value.
    const std::vector<float> xs = Run(tween.GetTransform(), 12, 0.25);
    // The turning value 2 never shows at pass 4: the first loop ends there, and the second,
    // running 2 to 1, has already moved to 1.75. Only the last loop has no successor, so pass 10
    // rests on 2.
    const std::vector<float> expected = {1.25f, 1.5f, 1.75f, 1.75f, 1.5f, 1.25f,
                                         1.25f, 1.5f, 1.75f, 2.0f,  2.0f, 2.0f};
    // A fatal check, because the loop below indexes both vectors by the size of xs.
    ASSERT_EQ(xs.size(), expected.size());
    for (size_t i = 0; i < xs.size(); ++i) {
        EXPECT_NEAR(xs[i], expected[i], 1e-5f) << "pass " << i + 1;
    }
    EXPECT_EQ(tween.loopId, 3);
    // A tween that has played its last loop is expected to leave the update list by itself.
    EXPECT_EQ(Tween::TweensCount(TweenType::Update), 0);
}

TEST_F(AutoTweenTest, IncrementLoopsStepOnwardsByTheSameAmount) {
    auto& tween = Make<DoScaleTween>(glm::vec3(1), [](DoScaleTween& t) {
        t.duration = 0.5f;
        t.target = glm::vec3(1.5f);
        t.loopAmount = 3;
        t.loopType = LoopType::Increment;
    });
    // 1 -> 1.5, then 1.5 -> 2, then 2 -> 2.5, and no further.
    const std::vector<float> xs = Run(tween.GetTransform(), 6, 0.25);
    // Pass 2 ends the first loop at 1.5 and adds the second loop's first 0.25, giving 1.75. Pass 3
    // does the same from 2, giving 2.25.
    const std::vector<float> expected = {1.25f, 1.75f, 2.25f, 2.5f, 2.5f, 2.5f};
    for (size_t i = 0; i < xs.size(); ++i) {
        EXPECT_NEAR(xs[i], expected[i], 1e-5f) << "pass " << i + 1;
    }
    // The range moves with each loop, so after three loops the fields hold the last one, 2 to 2.5,
    // not the configured 1 to 1.5.
    EXPECT_NEAR(tween.startValue.x, 2.0f, 1e-5f);
    EXPECT_NEAR(tween.endValue.x, 2.5f, 1e-5f);
    EXPECT_EQ(Tween::TweensCount(TweenType::Update), 0);
}

TEST_F(AutoTweenTest, RepeatStartsOverAndNoLoopLimitRunsUntilDisabled) {
    auto& tween = Make<DoScaleTween>(glm::vec3(1), [](DoScaleTween& t) {
        t.duration = 1;
        t.target = glm::vec3(3);
        // Zero means no limit, not zero loops.
        t.loopAmount = 0;
    });
    Run(tween.GetTransform(), 4, 0.25);  // ends the first loop, starts the second at 1 again
    // Pass 4 restarts at 1 and takes a quarter of the way to 3: 1 + 0.25 * 2 = 1.5.
    EXPECT_NEAR(tween.GetTransform().LocalScale().x, 1.5f, 1e-5f);
    Run(tween.GetTransform(), 40, 0.25);
    EXPECT_EQ(Tween::TweensCount(TweenType::Update), 1);
    // After the first loop a turn comes every third pass, since the pass that ends a loop also
    // counts as the next one's first step. The 44 passes so far therefore finish well over ten
    // loops.
    EXPECT_GT(tween.loopId, 10);

    tween.Object().SetActive(false);
    Frame(0.25);
    EXPECT_EQ(Tween::TweensCount(TweenType::Update), 0);
}

TEST_F(AutoTweenTest, FromJumpsToTheTargetAndReturnsAfterTheDelay) {
    auto& tween = Make<DoScaleTween>(glm::vec3(1), [](DoScaleTween& t) {
        t.duration = 0.5f;
        t.delay = 0.25f;
        t.target = glm::vec3(0);
        t.type = TweenTargetType::From;
    });
    // Checked before any frame runs: the jump to the target happens during the build and does not
    // wait for the delay.
    EXPECT_EQ(tween.GetTransform().LocalScale(), glm::vec3(0));
    const std::vector<float> xs = Run(tween.GetTransform(), 4, 0.25);
    EXPECT_NEAR(xs[0], 0.0f, 1e-5f);  // waiting
    EXPECT_NEAR(xs[1], 0.5f, 1e-5f);
    EXPECT_NEAR(xs[2], 1.0f, 1e-5f);
    EXPECT_NEAR(xs[3], 1.0f, 1e-5f);
}

TEST_F(AutoTweenTest, EnablingAgainReplaysFromTheValueAtCreation) {
    auto& tween = Make<DoScaleTween>(glm::vec3(1), [](DoScaleTween& t) {
        t.duration = 1;
        t.target = glm::vec3(2);
        t.easing = Ease::Type::QuadIn;
    });
    Run(tween.GetTransform(), 2, 0.25);
    EXPECT_NEAR(tween.GetTransform().LocalScale().x, 1.25f, 1e-5f);  // QuadIn(0.5)
    tween.Object().SetActive(false);
    Frame(0.25);
    tween.Object().SetActive(true);
    // The starting scale is back as soon as the object is active again, with no frame in between.
    // The replay starts from 1, not from the 1.25 reached earlier.
    EXPECT_EQ(tween.GetTransform().LocalScale(), glm::vec3(1));
    Run(tween.GetTransform(), 4, 0.25);
    EXPECT_EQ(tween.GetTransform().LocalScale(), glm::vec3(2));
}

TEST_F(AutoTweenTest, ACustomCurveReplacesTheEasing) {
    auto& tween = Make<DoScaleTween>(glm::vec3(0), [](DoScaleTween& t) {
        t.duration = 1;
        t.target = glm::vec3(1);
        t.hasCustomCurve = true;
        // The middle key reaches 1 at half time, where QuadIn would give 0.25, so the check at 0.5
        // tells the two apart.
        t.customCurve = Engine::Curve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 1, 0, 0}});
        t.easing = Ease::Type::QuadIn;  // not used
    });
    Run(tween.GetTransform(), 2, 0.25);
    EXPECT_NEAR(tween.GetTransform().LocalScale().x, 1.0f, 1e-5f);
}

TEST_F(AutoTweenTest, RotateIncrementKeepsTurningTheSameWay) {
    world.BeginBuild();
    Engine::SceneObject& object = world.CreateObject("spinner");
    auto& spin = object.AddComponent<DoRotateTween>();
    spin.duration = 0.5f;
    spin.target = glm::vec3(0, 90, 0);
    spin.loopAmount = 4;
    spin.loopType = LoopType::Increment;
    world.EndBuild();
    Frame(0.25);
    EXPECT_NEAR(spin.GetTransform().LocalEulerAngles().y, 45.0f, 1e-3f);
    Frame(0.25);  // first loop done, second (90 -> 180) takes its first step
    Frame(0.25);  // second done, third (180 -> 270) halfway
    const glm::quat expected = Engine::Transform::Euler(glm::vec3(0, 225, 0));
    // A quaternion and its negation describe the same rotation, so the absolute dot product is 1
    // for equal orientations whichever sign comes back. This also avoids comparing Euler angles,
    // which can have several forms for one rotation.
    EXPECT_NEAR(std::abs(glm::dot(spin.GetTransform().LocalRotation(), expected)), 1.0f, 1e-5f);
    // The third loop's range is kept as running angles, 90 further on for each finished loop.
    EXPECT_EQ(spin.startValue, glm::vec3(0, 180, 0));
    EXPECT_EQ(spin.endValue, glm::vec3(0, 270, 0));
}

}  // namespace
}  // namespace Korvex::DGTween
