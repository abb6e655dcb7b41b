#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "bench/ContactCounter.h"
#include "engine/core/Clock.h"
#include "engine/core/LayerTable.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

namespace {

// One body swaying about its place in the pile, so contacts keep starting and ending.
struct Swayer {
    Engine::Transform* transform = nullptr;
    glm::vec3 home{0.0f};
    float phase = 0.0f;
};

// A crowd packed within a few units, as zombies pile up against the base: trigger capsules on
// the enemy layer, shots flying through them and a few solid bodies, with the game's kind of
// layer matrix (zombies ignore zombies, shots ignore shots) and the base beside them. The
// zombies stand where they stop to attack, all on one z across the lane's width; the shots and
// bodies fill a few units around them.
void BM_PhysicsPile(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Engine::Clock::Reset();
    Engine::World world;
    Engine::PhysicsWorld physics(world);
    const int enemy = Engine::LayerTable::NameToLayer("Enemy");
    const int projectile = Engine::LayerTable::NameToLayer("Projectile");
    const int player = Engine::LayerTable::NameToLayer("Player");
    physics.SetLayerCollision(enemy, enemy, false);
    physics.SetLayerCollision(projectile, projectile, false);

    Engine::SceneObject& base = world.CreateObject("base");
    base.SetLayer(player);
    base.GetTransform().SetPosition({0.0f, 0.8f, 0.2f});
    base.AddComponent<Engine::BoxCollider>(glm::vec3(7.0f, 1.6f, 1.4f));

    std::mt19937 rng(99);
    std::uniform_real_distribution<float> x(-3.0f, 3.0f);
    std::uniform_real_distribution<float> z(1.0f, 4.0f);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::vector<Swayer> swayers;
    std::vector<ContactCounter*> counters;
    for (int i = 0; i < n; ++i) {
        Engine::SceneObject& o = world.CreateObject("body");
        Swayer s{&o.GetTransform(), {x(rng), 0.0f, z(rng)}, 6.2831853f * unit(rng)};
        if (i % 20 < 16) {  // a zombie
            s.home.z = 2.4f;
            o.SetLayer(enemy);
            o.AddComponent<Engine::RigidBody>();
            auto& c = o.AddComponent<Engine::CapsuleCollider>(0.36f, 1.6f);
            c.SetCentre({0.0f, 0.8f, 0.0f});
            c.SetTrigger(true);
        } else if (i % 20 < 19) {  // a shot
            o.SetLayer(projectile);
            s.home.y = 0.9f;
            o.AddComponent<Engine::SphereCollider>(0.18f).SetTrigger(true);
        } else {  // a solid body
            s.home.y = 0.5f;
            o.AddComponent<Engine::RigidBody>();
            o.AddComponent<Engine::SphereCollider>(0.5f);
        }
        o.GetTransform().SetPosition(s.home);
        counters.push_back(&o.AddComponent<ContactCounter>());
        swayers.push_back(s);
    }
    float t = 0.0f;
    auto step = [&] {
        t += Engine::Clock::PhysicsStep();
        for (const Swayer& s : swayers) {
            s.transform->SetLocalPosition(s.home + glm::vec3(0.3f * std::sin(2.0f * t + s.phase),
                                                             0.0f,
                                                             0.2f * std::cos(1.3f * t + s.phase)));
        }
        physics.DetectContacts();
    };
    for (int i = 0; i < 200; ++i) {
        step();  // warm-up: pair sets and buffers grown
    }
    MeasureContactSteps(state, physics, counters, n, step);
}
BENCHMARK(BM_PhysicsPile)->Arg(100)->Arg(1000);

}  // namespace
