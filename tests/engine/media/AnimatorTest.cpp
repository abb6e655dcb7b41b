/*
 * Plays Animator clips through whole MainLoop frames on the headless backend and reads the outcome
 * from the model's transform. The clips write their elapsed seconds into z, so Z() tells how far a
 * clip has played. The expected numbers rest on frames of 1/60 s: 30 frames at normal speed bring
 * z to 0.5.
 */
#include "engine/media/Animator.h"

#include <gtest/gtest.h>

#include "ProcessTest.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Clock.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/runtime/MainLoop.h"

namespace {

struct AnimatorFixture : ProcessTest {
    AnimatorFixture() {
        // This is the rest pose the activation test compares with, and it is in place before the
        // Animator is added.
        model.GetTransform().SetLocalPosition({0.0f, 0.5f, 0.0f});
        animator = &model.AddComponent<Engine::Animator>();
        // A one-second clip that slides the model forward by its elapsed seconds.
        animator->AddClip("Lunge", 1.0f, [](Engine::Transform& t, float s) {
            t.SetLocalPosition({0.0f, 0.5f, s});
        });
    }
    float Z() const { return model.GetTransform().LocalPosition().z; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            loop.RunFrame();
        }
    }

    // Members are built in declaration order: `loop` needs `world` and `backend`, and `model`
    // needs `world`.
    Engine::World world;
    Engine::HeadlessBackend backend;
    Engine::MainLoop loop{world, backend};
    Engine::SceneObject& model = world.CreateObject("Model");
    Engine::Animator* animator = nullptr;
};

TEST_F(AnimatorFixture, AClipRunsOnGameTimeForItsLengthAndKeepsItsLastPose) {
    animator->SetTrigger("Lunge");
    EXPECT_TRUE(animator->IsPlaying());
    EXPECT_EQ(Z(), 0.0f);
    Frames(30);
    EXPECT_NEAR(Z(), 0.5f, 1e-4f);
    // That makes 90 frames, or 1.5 s, for a clip of 1 s, so z has to stop at the clip's length
    // instead of reaching 1.5.
    Frames(60);
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_NEAR(Z(), 1.0f, 1e-4f);
    EXPECT_EQ(animator->CurrentTrigger(), "Lunge");
    // A new trigger starts the clip from its beginning.
    animator->SetTrigger("Lunge");
    // No frame has run since the trigger and z was 1.0 before it, so SetTrigger itself must apply
    // the starting pose.
    EXPECT_EQ(Z(), 0.0f);
}

TEST_F(AnimatorFixture, SpeedZeroHoldsTheClipWhereItIs) {
    animator->SetTrigger("Lunge");
    Frames(15);
    animator->SetSpeed(0.0f);
    const float held = Z();
    // A full second of frames would finish the clip from about 0.25 if time still counted. The
    // exact comparison holds because a stopped clip adds nothing, yet it still counts as playing.
    Frames(60);
    EXPECT_EQ(Z(), held);
    EXPECT_TRUE(animator->IsPlaying());
    animator->SetSpeed(1.0f);
    Frames(60);
    EXPECT_NEAR(Z(), 1.0f, 1e-4f);
}

TEST_F(AnimatorFixture, TriggersAreCountedWithOrWithoutAClip) {
    animator->SetTrigger("Lunge");
    animator->SetTrigger("Wave");
    animator->SetTrigger("Wave");
    EXPECT_EQ(animator->TriggerCount("Lunge"), 1);
    EXPECT_EQ(animator->TriggerCount("Wave"), 2);
    EXPECT_EQ(animator->TriggerCount("Other"), 0);
    EXPECT_EQ(animator->CurrentTrigger(), "Lunge") << "a trigger without a clip plays nothing";
}

// A pooled object comes back standing: activation restores the pose it was built with.
TEST_F(AnimatorFixture, ActivationPutsTheModelBackInItsRestPose) {
    animator->SetTrigger("Lunge");
    Frames(90);
    ASSERT_NEAR(Z(), 1.0f, 1e-4f);
    // Switching off and on again has to reset the pose, the playing state and the current trigger
    // together.
    model.SetActive(false);
    model.SetActive(true);
    EXPECT_EQ(model.GetTransform().LocalPosition(), glm::vec3(0.0f, 0.5f, 0.0f));
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_TRUE(animator->CurrentTrigger().empty());
}

TEST_F(AnimatorFixture, ALoopingClipStartsOverAtItsEndAtItsSpeed) {
    animator->AddClip(
        "Swing", 1.0f,
        [](Engine::Transform& t, float s) {
            t.SetLocalPosition({0.0f, 0.5f, s});
        },
        true);
    // The speed is set before the trigger and must survive it; at normal speed the 45 frames below
    // would end at 0.75 instead of wrapping to 0.5.
    animator->SetSpeed(2.0f);
    animator->SetTrigger("Swing");
    // 0.75 s at twice the speed: one and a half rounds.
    Frames(45);
    EXPECT_TRUE(animator->IsPlaying());
    EXPECT_NEAR(Z(), 0.5f, 1e-3f);
    // Rebinding stops it in the rest pose.
    animator->Rebind();
    // These frames show that the looping clip no longer writes to the transform.
    Frames(10);
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_EQ(Z(), 0.0f);
}

}  // namespace
