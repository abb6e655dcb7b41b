#include "game/scene/LevelObjects.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/gameplay/core/GameManager.h"
#include "game/gameplay/data/GameContent.h"
#include "game/gameplay/enemy/BaseEnemyBehavior.h"
#include "game/gameplay/extra_components/pool_manager/PoolManager.h"
#include "game/gameplay/extra_components/tween/Tween.h"
#include "game/gameplay/extra_components/tween/TweenInitModule.h"
#include "game/gameplay/skills/SkillManager.h"
#include "game/scene/EnemyTemplates.h"
#include "game/scene/FloatingTextTemplates.h"
#include "game/scene/LayerCollisions.h"
#include "game/scene/ParticleTemplates.h"
#include "game/scene/PlayerBase.h"

namespace Lanehold {

namespace {

using Korvex::GameContent;

// The scenery builder makes these objects; the colliders are the combat's business.
// The base is low, so that heroes on it shoot at zombie height; the wall that takes the enemy
// shots stands this high above the ground all the same.
constexpr float kBaseShieldHeight = 2.6f;

Engine::BoxCollider* AddCollider(Engine::World& world, const char* name, glm::vec3 size) {
    Engine::SceneObject* object = world.FindObject(name);
    if (!object) {
        Engine::Log::Error(std::string("[Scene] No object \"") + name + "\" to give a collider");
        return nullptr;
    }
    return &object->AddComponent<Engine::BoxCollider>(size);
}

}  // namespace

void LevelObjects::Build(Engine::World& world, const Korvex::SceneLayout& layout) {
    const Korvex::SceneLayout::BaseLayout& base = layout.base;
    const float bottom = base.center.y - base.size.y * 0.5f;
    const float shield = std::max(base.size.y, kBaseShieldHeight - bottom);
    if (Engine::BoxCollider* collider =
            AddCollider(world, "Base", {base.size.x, shield, base.size.z})) {
        collider->SetCentre({0.0f, bottom + shield * 0.5f - base.center.y, 0.0f});
    }
    const glm::vec3 wall(layout.walls.thickness, layout.walls.height, layout.lane.length);
    AddCollider(world, "Wall Left", wall);
    AddCollider(world, "Wall Right", wall);
    if (Engine::PhysicsWorld* physics = Engine::PhysicsWorld::Of(world)) {
        LayerCollisions::Apply(*physics);
    }

    // Enemies walk along z toward the base's front face, on the ground, and stop their attack
    // range short of it.
    Engine::SceneObject& target = world.CreateObject("Enemy Target");
    target.GetTransform().SetPosition(
        {0.0f, 0.0f, layout.base.center.z + layout.base.size.z * 0.5f});

    EnemyTemplates::RegisterAll(layout.camera.rotation,
                                GameContent::Share(&GameContent::configElemental),
                                GameContent::Current().enemyLooksDatabase);

    // The tween runner (dead bodies go back to the pool on a delayed call, the health bars
    // fade): the loading scene's initialiser makes it; a game scene built on its own (tests,
    // benchmarks) makes one. Its passes are part of every loop (GameRuntime).
    if (!Korvex::DGTween::Tween::Instance()) {
        Engine::SceneObject& runner = world.CreateObject("[TWEEN]");
        Korvex::DGTween::TweenInitModule().CreateComponent(runner);
    }
    if (!world.FindFirst<Korvex::PoolManager>(true)) {
        world.CreateObject("[POOLS]").AddComponent<Korvex::PoolManager>();
    }

    const GameContent& content = GameContent::Current();
    Engine::SceneObject& services = world.CreateObject("[GAMEPLAY]");
    auto& upgrades = world.CreateObject("Upgrades", &services.GetTransform())
                         .AddComponent<Korvex::UpgradesController>();
    upgrades.upgradesDatabase = GameContent::Share(&GameContent::upgradesDatabase);
    auto& particles = world.CreateObject("Particles", &services.GetTransform())
                          .AddComponent<Korvex::ParticlesController>();
    ParticleTemplates::Author(particles, content.particlesDatabase);
    auto& texts = world.CreateObject("Floating Texts", &services.GetTransform())
                      .AddComponent<Korvex::FloatingTextController>();
    FloatingTextTemplates::Author(texts, content.floatingTextsDatabase);

    auto& skills =
        world.CreateObject("Skills", &services.GetTransform()).AddComponent<Korvex::SkillManager>();
    skills.database = GameContent::Share(&GameContent::skillDatabase);
    // The base with its hero slots; the game manager initialises it with the other controllers.
    PlayerBase::Build(world, layout, target);

    auto& game = services.AddComponent<Korvex::GameManager>();
    game.upgradesController = &upgrades;
    game.particlesController = &particles;
    game.floatingTextController = &texts;
    game.levelsDatabase = GameContent::Share(&GameContent::levelsDatabase);
    game.gameConfig = GameContent::Share(&GameContent::gameConfig);
}

}  // namespace Lanehold
