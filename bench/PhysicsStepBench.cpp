#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

#include "bench/ContactCounter.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/MainLoop.h"
#include "engine/runtime/ProcessState.h"
#include "game/GameMain.h"
#include "game/GameRuntime.h"

namespace {

// One body walking along the lane and wrapping around at its ends, so the lane keeps the same
// density: enemies walk toward the base, projectiles fly away from it. The bodies are moved by a
// plain loop, as their behaviours would in their physics-step hooks, so that the figure is the
// physics' own cost rather than the hook dispatch's.
struct LaneWalker {
    Engine::Transform* transform = nullptr;
    float speed = 0;
};

void BM_PhysicsStep(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    // The lane grows with the crowd so that the density stays that of a busy level: about 2.5
    // colliders per unit of lane, 6 units wide.
    const float laneLength = std::max(40.0f, 0.4f * static_cast<float>(n));
    Lanehold::GameRuntime run(Lanehold::GameRunSettings::Bare());
    Engine::World& world = run.GetWorld();
    Engine::MainLoop& loop = run.Loop();
    Engine::PhysicsWorld& physics = run.Physics();
    std::mt19937 rng(1234);
    std::uniform_real_distribution<float> x(-3.0f, 3.0f);
    std::uniform_real_distribution<float> z(0.0f, laneLength);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::vector<ContactCounter*> counters;
    std::vector<LaneWalker> walkers;
    for (int i = 0; i < n; ++i) {
        Engine::SceneObject& o = world.CreateObject("body");
        LaneWalker walker{&o.GetTransform(), 0};
        switch (i % 5) {
            case 0:
            case 1:  // an enemy: a kinematic body with a trigger capsule
                o.GetTransform().SetPosition({x(rng), 0.9f, z(rng)});
                o.AddComponent<Engine::RigidBody>();
                o.AddComponent<Engine::CapsuleCollider>(0.4f, 1.8f).SetTrigger(true);
                walker.speed = -(1.0f + 2.0f * unit(rng));
                break;
            case 2:
            case 3:  // a projectile
                o.GetTransform().SetPosition({x(rng), 0.9f, z(rng)});
                o.AddComponent<Engine::SphereCollider>(0.2f).SetTrigger(true);
                walker.speed = 10.0f + 10.0f * unit(rng);
                break;
            default:  // a solid body drifting along
                o.GetTransform().SetPosition({x(rng), 0.5f, z(rng)});
                o.AddComponent<Engine::RigidBody>();
                o.AddComponent<Engine::SphereCollider>(0.5f);
                walker.speed = -0.5f;
                break;
        }
        counters.push_back(&o.AddComponent<ContactCounter>());
        walkers.push_back(walker);
    }
    loop.RunFrame();  // first-active hooks
    const float dt = Engine::Clock::PhysicsStep();
    auto step = [&] {
        for (const LaneWalker& w : walkers) {
            glm::vec3 p = w.transform->LocalPosition();
            p.z += w.speed * dt;
            if (p.z < 0) {
                p.z += laneLength;
            } else if (p.z > laneLength) {
                p.z -= laneLength;
            }
            w.transform->SetLocalPosition(p);
        }
        physics.DetectContacts();
    };
    // Warm-up: the sweep list sorted, pair sets and buffers grown.
    for (int i = 0; i < 400; ++i) {
        step();
    }
    MeasureContactSteps(state, physics, counters, n, step);
}
BENCHMARK(BM_PhysicsStep)->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace
