#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/io/ContentReport.h"
#include "game/gameplay/characters/CharacterBehaviour.h"
#include "game/gameplay/characters/HeroTemplateLibrary.h"
#include "game/gameplay/core/PlayerController.h"
#include "game/gameplay/data/ContentLoad.h"
#include "game/gameplay/data/GameContent.h"
#include "game/gameplay/extra_components/particle_system/ParticlesController.h"
#include "game/gameplay/extra_components/upgrades/UpgradesController.h"
#include "game/gameplay/level_system/LevelFixture.h"
#include "game/gameplay/weapon_system/gun/BaseGunBehavior.h"
#include "game/scene/HeroTemplates.h"
#include "game/scene/LayerCollisions.h"
#include "game/scene/ParticleTemplates.h"

namespace CombatTesting {

using Korvex::HeroeType;
using Korvex::WeaponType;
using Korvex::Combat::BaseEnemyBehavior;
using Korvex::Combat::BaseGunBehavior;
using Korvex::Combat::CharacterBehaviour;
using Korvex::Combat::EnemyType;
using Korvex::LevelSystem::ActiveRoom;

// The shipped content, loaded once for every combat test.
inline const Korvex::GameContent& Shipped() {
    static const std::shared_ptr<const Korvex::GameContent> content = [] {
        Engine::ContentReport report;
        auto loaded = Korvex::ContentLoad::LoadAll(LANEHOLD_CONTENT_DIR, report);
        EXPECT_TRUE(report.Ok()) << report.ToString();
        return std::shared_ptr<const Korvex::GameContent>(std::move(loaded));
    }();
    return *content;
}

// A copy of the shipped weapon table of `type` (of kind T), for a test to change.
template <class T>
std::shared_ptr<T> CopyOfTable(WeaponType type) {
    for (const auto& table : Shipped().upgradesDatabase.upgrades) {
        if (table->upgradeType == type) {
            const auto* kind = dynamic_cast<const T*>(table.get());
            EXPECT_NE(kind, nullptr);
            return kind ? std::make_shared<T>(*kind) : nullptr;
        }
    }
    ADD_FAILURE() << "no shipped table";
    return nullptr;
}

// The shipped weapon table of `type`.
inline std::shared_ptr<Korvex::Upgrades::BaseWeaponUpgrade> ShippedTable(WeaponType type) {
    for (const auto& table : Shipped().upgradesDatabase.upgrades) {
        if (table->upgradeType == type) {
            return std::dynamic_pointer_cast<Korvex::Upgrades::BaseWeaponUpgrade>(table);
        }
    }
    return nullptr;
}

// The level fixture with the hero side of the game: the shipped hero, weapon and projectile
// templates, the weapon stage registry (the shipped tables unless a test gives others), the
// particles, the game's layer matrix, the progression store on the shipped tables and a base
// with three slots on top of it (slot 0 in the middle). Enemies are placed by hand and stand
// where they are put.
class CombatFixture : public LevelTesting::LevelFixture {
  protected:
    CombatFixture() {
        Lanehold::LayerCollisions::Apply(physics);
        Korvex::Combat::HeroTemplateLibrary::Clear();
        Lanehold::HeroTemplates::RegisterAll(Shipped().heroLooksDatabase);
        progressionTables = Shipped().progressionTables;
        upgrades->upgrades = Shipped().upgradesDatabase.upgrades;
    }
    ~CombatFixture() override { Korvex::Combat::HeroTemplateLibrary::Clear(); }

    void BeforeFirstFrame() override {
        auto& registry = world.CreateObject("Upgrades").AddComponent<Korvex::UpgradesController>();
        registry.upgradesDatabase = upgrades;
        game->upgradesController = &registry;
        auto& particles =
            world.CreateObject("Particles").AddComponent<Korvex::ParticlesController>();
        Lanehold::ParticleTemplates::Author(particles, Shipped().particlesDatabase);
        game->particlesController = &particles;
        player->playerTemplate = Lanehold::HeroTemplates::Hero();
        player->database =
            std::make_shared<Korvex::CharactersDatabase>(Shipped().charactersDatabase);
        player->baseStatsData = Shipped().playerStatsData;
        for (float x : {0.0f, -2.0f, 2.0f}) {
            Engine::SceneObject& slot = world.CreateObject("Slot");
            slot.GetTransform().SetPosition({x, 0.7f, 0.2f});
            player->slots.emplace_back(&slot);
        }
    }

    // A scene with no level running.
    void BuildIdle() {
        Build({Chapter({LevelTesting::Record(Korvex::Combat::EnemyType::NormalZombie)}, 1,
                       {LevelTesting::Record(Korvex::Combat::EnemyType::Boss_Chapter_1)})});
        Korvex::LevelSystem::ActiveRoom::SetLevelData(Korvex::LevelSystem::LevelData{}, 0);
    }

    // The base after a level start: fresh stats and the main hero in slot 0.
    CharacterBehaviour& MainHero() {
        player->Reload();
        return *player->Characters().front();
    }
    CharacterBehaviour& Summon(HeroeType type) {
        player->SpawnCharacter(type);
        return *player->Characters().back();
    }

    // A zombie standing at `at` (it never walks or attacks) with `hp` hit points.
    static BaseEnemyBehavior& Zombie(glm::vec3 at, float hp = 1000.0f,
                                     ElementType element = ElementType::None) {
        auto record = LevelTesting::Record(EnemyType::NormalZombie, hp, 1, element);
        record->stats.moveSpeed = 0.0f;
        record->stats.attackRange = 0.0f;
        BaseEnemyBehavior* enemy =
            ActiveRoom::SpawnEnemy(record, EnemyType::NormalZombie, true, 0.0f);
        EXPECT_NE(enemy, nullptr);
        enemy->GetTransform().SetPosition(at);
        return *enemy;
    }
    static float Lost(const BaseEnemyBehavior& enemy) {
        return enemy.MaxHealth() - enemy.CurrentHealth();
    }

    // The active copies of a template ("Crossbow Bolt"; a pool names its copies
    // "Crossbow Bolt(Clone) 12").
    std::vector<Engine::SceneObject*> Live(std::string_view templateName) const {
        std::vector<Engine::SceneObject*> live;
        const std::string name = std::string(templateName) + "(Clone)";
        for (const auto& object : world.Objects()) {
            if (object->Name().starts_with(name) && object->ActiveInHierarchy() &&
                !object->IsDestroyed()) {
                live.push_back(object.get());
            }
        }
        return live;
    }
    // Objects whose name starts with `name`, active or not.
    size_t Count(std::string_view name) const {
        size_t n = 0;
        for (const auto& object : world.Objects()) {
            n += object->Name().starts_with(name) && !object->IsDestroyed() ? 1 : 0;
        }
        return n;
    }
    // Shots the hero's model has shown since it was made.
    static int Shots(const CharacterBehaviour& hero) {
        return hero.Graphics()->characterAnimator->TriggerCount(
            Korvex::Combat::CharacterGraphics::ANIMATOR_TRIGGER_SHOOT);
    }

    // Puts `table` in the place of the shipped table of its weapon type.
    void Replace(std::shared_ptr<Korvex::Upgrades::BaseUpgrade> table) {
        for (auto& entry : upgrades->upgrades) {
            if (entry->upgradeType == table->upgradeType) {
                entry = table;
            }
        }
    }

    // The weapon tables the registry is built from; a test may change them before Build.
    std::shared_ptr<Korvex::Upgrades::UpgradesDatabase> upgrades =
        std::make_shared<Korvex::Upgrades::UpgradesDatabase>();
};

}  // namespace CombatTesting
