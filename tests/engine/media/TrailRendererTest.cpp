/*
 * Moves an object with a trail through a headless world frame by frame and counts the points left
 * behind. Points come from distance moved and go by age, by the point limit, by Clear or by
 * deactivation, and each test holds the other causes still to isolate one.
 */
#include <gtest/gtest.h>
#include "ProcessTest.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/GameMain.h"

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/media/MediaSystems.h"
#include "engine/media/TrailRenderer.h"
#include "engine/runtime/MainLoop.h"
#include "tests/engine/runtime/HeadlessRuntime.h"

namespace {

struct TrailFixture : ProcessTest {
    TrailFixture() {
        trail.SetTime(0.5f);
        trail.SetMinDistance(0.1f);
    }
    // Declaration order matters: run is built first, then world binds to it, and trail is created
    // through world.
    Engine::Testing::HeadlessRuntime run;
    Engine::World& world = run.world;
    Engine::MainLoop& loop = run.loop;
    Engine::PhysicsWorld& physics = run.physics;
    Engine::TrailRenderer& trail =
        world.CreateObject("Bullet").AddComponent<Engine::TrailRenderer>();

    // Moves the object by `step` along z each frame.
    void Fly(int frames, float step) {
        for (int i = 0; i < frames; ++i) {
            // Moves before the frame runs, so that the frame sees the new place: ten steps of 0.5
            // end with a point at z = 5.
            trail.GetTransform().Translate({0, 0, step});
            loop.RunFrame();
        }
    }
};

TEST_F(TrailFixture, LeavesPointsAsItMovesAndDropsThemAfterItsTime) {
    Fly(10, 0.5f);
    EXPECT_EQ(trail.PointCount(), 10u);
    EXPECT_NEAR(trail.Points().back().position.z, 5.0f, 1e-4f);
    // Standing still adds nothing; the points age out after half a second, and only the
    // point where it stands is left.
    Fly(10, 0.0f);
    EXPECT_EQ(trail.PointCount(), 10u);
    Fly(26, 0.0f);
    ASSERT_EQ(trail.PointCount(), 1u);
    EXPECT_NEAR(trail.Points()[0].position.z, 5.0f, 1e-4f);
}

TEST_F(TrailFixture, SmallMovesAddNoPoint) {
    Fly(1, 1.0f);
    // Five moves of 0.01 add up to 0.05, still below the minimum distance of 0.1.
    Fly(5, 0.01f);
    EXPECT_EQ(trail.PointCount(), 1u);
}

TEST_F(TrailFixture, ClearAndNotEmittingLeaveNoStreak) {
    Fly(5, 0.5f);
    trail.Clear();
    EXPECT_EQ(trail.PointCount(), 0u);
    trail.SetEmitting(false);
    Fly(5, 0.5f);
    EXPECT_EQ(trail.PointCount(), 0u);
    trail.SetEmitting(true);
    Fly(1, 0.5f);
    // The way flown while not emitting leaves no points, so the trail starts afresh with one.
    EXPECT_EQ(trail.PointCount(), 1u);
}

TEST_F(TrailFixture, KeepsAtMostItsPointLimitAndForgetsPointsWhenDeactivated) {
    trail.SetTime(100.0f);
    trail.SetMaxPoints(8);
    Fly(20, 0.5f);
    EXPECT_EQ(trail.PointCount(), 8u);
    // Twenty steps of 0.5 end at z = 10; the last eight points run from 6.5 to 10. The long time
    // set above keeps age from removing any.
    EXPECT_NEAR(trail.Points().front().position.z, 6.5f, 1e-4f);  // the oldest ones went
    trail.Object().SetActive(false);
    EXPECT_EQ(trail.PointCount(), 0u);
}

}  // namespace
