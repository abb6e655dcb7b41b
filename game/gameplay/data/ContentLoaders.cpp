#include "game/gameplay/data/ContentLoaders.h"

#include "game/gameplay/data/loaders/ElementsLoader.h"
#include "game/gameplay/data/loaders/EnemiesLoader.h"
#include "game/gameplay/data/loaders/EnemyLooksLoader.h"
#include "game/gameplay/data/loaders/FloatingTextsLoader.h"
#include "game/gameplay/data/loaders/GameConfigLoader.h"
#include "game/gameplay/data/loaders/HeroesLoader.h"
#include "game/gameplay/data/loaders/LevelsLoader.h"
#include "game/gameplay/data/loaders/ParticlesLoader.h"
#include "game/gameplay/data/loaders/PlayerStatsLoader.h"
#include "game/gameplay/data/loaders/ProgressionLoader.h"
#include "game/gameplay/data/loaders/SceneLayoutLoader.h"
#include "game/gameplay/data/loaders/ShopLoader.h"
#include "game/gameplay/data/loaders/SkillTypeColorsLoader.h"
#include "game/gameplay/data/loaders/SkillsLoader.h"
#include "game/gameplay/data/loaders/SoundsLoader.h"
#include "game/gameplay/data/loaders/WeaponsLoader.h"

namespace Korvex {

namespace {

// Every kind of content the game reads, in load order. To add one: write its loader (a
// ContentLoaderFunction, beside the others in loaders/), add the records it fills to
// GameContent, and list it here after the files it refers to.
constexpr ContentLoaderEntry kContentLoaders[] = {
    {"game_config.json", LoadGameConfigContent},
    {"elements.json", LoadElementsContent},
    {"enemies.json", LoadEnemiesContent},
    {"enemy_looks.json", LoadEnemyLooksContent},
    {"levels.json", LoadLevelsContent},
    {"weapons.json", LoadWeaponsContent},
    {"heroes.json", LoadHeroesContent},
    {"progression/*.json", LoadProgressionContent},
    {"skills.json", LoadSkillsContent},
    {"skill_type_colors.json", LoadSkillTypeColorsContent},
    {"progression/shop.json", LoadShopContent},
    {"player_stats.json", LoadPlayerStatsContent},
    {"particles.json", LoadParticlesContent},
    {"floating_texts.json", LoadFloatingTextsContent},
    {"scene.json", LoadSceneLayoutContent},
    {"sounds.json", LoadSoundsContent},
};

}  // namespace

std::span<const ContentLoaderEntry> ContentLoaders() {
    return kContentLoaders;
}

}  // namespace Korvex
