#pragma once
#include <memory>

#include "game/gameplay/characters/CharactersDatabase.h"
#include "game/gameplay/characters/HeroLooksDatabase.h"
#include "game/gameplay/data/ConfigElemental.h"
#include "game/gameplay/data/GameConfig.h"
#include "game/gameplay/data/PlayerStatsData.h"
#include "game/gameplay/data/SceneLayout.h"
#include "game/gameplay/enemy/EnemiesDatabase.h"
#include "game/gameplay/enemy/EnemyLooksDatabase.h"
#include "game/gameplay/extra_components/floating_text/FloatingTextsDatabase.h"
#include "game/gameplay/extra_components/particle_system/ParticlesDatabase.h"
#include "game/gameplay/level_system/LevelsDatabase.h"
#include "game/gameplay/skills/SkillDatabase.h"
#include "game/gameplay/upgrades/UpgradesDatabase.h"
#include "game/template/core/SoundsTable.h"
#include "game/template/progression/ProgressionTables.h"
#include "game/template/screens/SkillTypeColors.h"
#include "game/template/shop/ShopContent.h"

namespace Korvex {

// Every authored data asset, as loaded from content/. Read-only once loaded; the scene
// builders hand its parts to the components that use them.
struct GameContent {
    Combat::EnemiesDatabase enemiesDatabase;               // enemies.json
    Combat::EnemyLooksDatabase enemyLooksDatabase;         // enemy_looks.json
    LevelSystem::LevelsDatabase levelsDatabase;            // levels.json
    GameConfig gameConfig;                                 // game_config.json
    PlayerStatsData playerStatsData;                       // player_stats.json
    ConfigElemental configElemental;                       // elements.json
    Upgrades::UpgradesDatabase upgradesDatabase;           // weapons.json
    CharactersDatabase charactersDatabase;                 // heroes.json: the hero records
    Combat::HeroLooksDatabase heroLooksDatabase;           // heroes.json: models, weapons, shots
    TemplateSystems::ProgressionTables progressionTables;  // progression/*.json
    ParticlesDatabase particlesDatabase;                   // particles.json
    FloatingTextsDatabase floatingTextsDatabase;           // floating_texts.json
    SceneLayout sceneLayout;                               // scene.json
    SkillDatabase skillDatabase;                           // skills.json
    ::SkillTypeColors skillTypeColors;                     // skill_type_colors.json
    SoundsTable soundsTable;                               // sounds.json
    ShopContent shopContent;                               // progression/shop.json

    // The content loaded at start-up (LoadContentAtStartUp); empty databases and default
    // records before that.
    static const GameContent& Current() { return *CurrentShared(); }
    static std::shared_ptr<const GameContent> CurrentShared();
    static void SetCurrent(std::shared_ptr<const GameContent> content);

    // A part of the current content that shares its lifetime, e.g.
    // Share(&GameContent::upgradesDatabase) for a component that keeps it.
    template <class T>
    static std::shared_ptr<const T> Share(T GameContent::*member) {
        auto content = CurrentShared();
        const T* part = &((*content).*member);
        return std::shared_ptr<const T>(std::move(content), part);
    }
};

}  // namespace Korvex
