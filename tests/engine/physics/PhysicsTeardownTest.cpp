#include <gtest/gtest.h>

#include <memory>

#include "ProcessTest.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/MainLoop.h"

namespace {

// The command line makes the physics after the world and so ends it first. A collider that was
// switched off (a pooled shot, a pooled dead zombie) and is destroyed with the world afterwards
// must not reach back into the physics that is gone. (The sanitizer build reads freed memory
// here if it does.)
using PhysicsTeardown = ProcessTest;

TEST_F(PhysicsTeardown, AColliderSwitchedOffOutlivesThePhysics) {
    auto world = std::make_unique<Engine::World>();
    Engine::HeadlessBackend backend;
    {
        Engine::MainLoop loop(*world, backend);
        auto physics = std::make_unique<Engine::PhysicsWorld>(*world);
        physics->InstallInto(loop);
        Engine::SceneObject& pooled = world->CreateObject("Pooled");
        pooled.AddComponent<Engine::SphereCollider>(0.5f).SetTrigger(true);
        Engine::SceneObject& other = world->CreateObject("Other");
        other.AddComponent<Engine::SphereCollider>(0.5f);
        loop.RunFrame();
        pooled.SetActive(false);
        loop.RunFrame();
        loop.RunFrame();
        physics.reset();
        // Switched on again with no physics left: it simply has none.
        pooled.SetActive(true);
        pooled.SetActive(false);
    }
    world.reset();
    SUCCEED();
}

}  // namespace
