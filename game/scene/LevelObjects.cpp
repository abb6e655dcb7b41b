#include "game/scene/LevelObjects.h"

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
#include "game/scene/LayerMatrix.h"
#include "game/scene/ParticleTemplates.h"
#include "game/scene/StandInPlayerBase.h"

namespace Lanehold {

namespace {

using Korvex::GameContent;

// The scenery builder makes these objects; the colliders are the combat's business.
void AddCollider(Engine::World& world, const char* name, glm::vec3 size) {
    Engine::SceneObject* object = world.FindObject(name);
    if (!object) {
        Engine::Log::Error(std::string("[Scene] No object \"") + name + "\" to give a collider");
        return;
    }
    object->AddComponent<Engine::BoxCollider>(size);
}

}  // namespace

void LevelObjects::Build(Engine::World& world, const Korvex::SceneLayout& layout) {
    if (Engine::PhysicsWorld* physics = Engine::PhysicsWorld::Of(world)) {
        LayerMatrix::Apply(*physics);
    }
    AddCollider(world, "Base", layout.base.size);
    const glm::vec3 wall(layout.walls.thickness, layout.walls.height, layout.lane.length);
    AddCollider(world, "Wall Left", wall);
    AddCollider(world, "Wall Right", wall);

    // Enemies walk along z toward the base's front face, on the ground, and stop their attack
    // range short of it.
    Engine::SceneObject& target = world.CreateObject("Enemy Target");
    target.GetTransform().SetPosition(
        {0.0f, 0.0f, layout.base.center.z + layout.base.size.z * 0.5f});
    Korvex::Combat::BaseEnemyBehavior::SetFallbackTarget(&target);

    EnemyTemplates::RegisterAll(layout.camera.rotation,
                                GameContent::Share(&GameContent::configElemental),
                                GameContent::Current().enemyLooksDatabase);

    // The tween runner (dead bodies go back to the pool on a delayed call, the health bars
    // fade): the loading scene's initialiser makes it; a game scene built on its own (tests,
    // benchmarks) makes one. Its passes are part of every loop (InstallFrameSystems).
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

    // TODO(player controller): the player controller takes the stand-in's place.
    world.CreateObject("Player Base", &services.GetTransform())
        .AddComponent<StandInPlayerBase>(content.playerStatsData);
    auto& skills =
        world.CreateObject("Skills", &services.GetTransform()).AddComponent<Korvex::SkillManager>();
    skills.database = GameContent::Share(&GameContent::skillDatabase);

    auto& game = services.AddComponent<Korvex::GameManager>();
    game.upgradesController = &upgrades;
    game.particlesController = &particles;
    game.floatingTextController = &texts;
    game.levelsDatabase = GameContent::Share(&GameContent::levelsDatabase);
    game.gameConfig = GameContent::Share(&GameContent::gameConfig);
}

}  // namespace Lanehold
