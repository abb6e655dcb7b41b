#pragma once
#include <string_view>

#include "tests/fuzz/ElementsContentFuzz.h"
#include "tests/fuzz/EnemiesContentFuzz.h"
#include "tests/fuzz/EnemyLooksContentFuzz.h"
#include "tests/fuzz/FloatingTextsContentFuzz.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/GameConfigContentFuzz.h"
#include "tests/fuzz/HeroesContentFuzz.h"
#include "tests/fuzz/LevelsContentFuzz.h"
#include "tests/fuzz/ParticlesContentFuzz.h"
#include "tests/fuzz/PlayerStatsContentFuzz.h"
#include "tests/fuzz/PrefsFileFuzz.h"
#include "tests/fuzz/ProgressionContentFuzz.h"
#include "tests/fuzz/ReplayFileFuzz.h"
#include "tests/fuzz/SceneLayoutFuzz.h"
#include "tests/fuzz/ShopContentFuzz.h"
#include "tests/fuzz/SkillTypeColorsContentFuzz.h"
#include "tests/fuzz/SkillsContentFuzz.h"
#include "tests/fuzz/SoundsContentFuzz.h"
#include "tests/fuzz/StoredBagFuzz.h"
#include "tests/fuzz/StoredHeroesFuzz.h"
#include "tests/fuzz/WeaponsContentFuzz.h"

namespace Korvex::Fuzz {

// One fuzz target: its corpus folder under tests/fuzz/corpus/ (and the fuzzer's name,
// lanehold_fuzz_<name>) and its entry.
struct Target {
    std::string_view name;
    Entry entry;
};

#define LANEHOLD_PROGRESSION_TARGET(name, file)                                        \
    Target {                                                                           \
        name, [](const uint8_t* data, size_t size, const std::filesystem::path& dir) { \
            return ProgressionContentFile(ProgressionContent::file, data, size, dir);  \
        }                                                                              \
    }

// Every target: the stored preferences and texts, each content file, the scene layout, the
// replay files. The build takes its fuzzers' names from this list (CMakeLists.txt reads each
// entry's first quoted word), so an entry is one line starting `{"name"` or the macro.
inline const Target kTargets[] = {
    {"prefs", &PrefsFile},
    {"bag", &StoredBag},
    {"hero_texts", &StoredHeroes},
    {"game_config", &GameConfigContent},
    {"elements", &ElementsContent},
    {"enemies", &EnemiesContent},
    {"enemy_looks", &EnemyLooksContent},
    {"levels", &LevelsContent},
    {"weapons", &WeaponsContent},
    {"heroes", &HeroesContent},
    LANEHOLD_PROGRESSION_TARGET("heroes_info", HEROS_INFO_FILE),
    LANEHOLD_PROGRESSION_TARGET("equipment", EQUIPMENT_FILE),
    LANEHOLD_PROGRESSION_TARGET("upgrade_costs", UPGRADE_COST_FILE),
    LANEHOLD_PROGRESSION_TARGET("rank_up", RANK_UP_FILE),
    LANEHOLD_PROGRESSION_TARGET("talents", TALENTS_FILE),
    LANEHOLD_PROGRESSION_TARGET("rarity_colors", RARITY_COLORS_FILE),
    {"skills", &SkillsContent},
    {"skill_type_colors", &SkillTypeColorsContent},
    {"shop", &ShopContent},
    {"player_stats", &PlayerStatsContent},
    {"particles", &ParticlesContent},
    {"floating_texts", &FloatingTextsContent},
    {"scene", &SceneLayoutContent},
    {"sounds", &SoundsContent},
    {"replays", &ReplayFileEntry},
};

#undef LANEHOLD_PROGRESSION_TARGET

inline const Target* FindTarget(std::string_view name) {
    for (const Target& target : kTargets) {
        if (target.name == name) {
            return &target;
        }
    }
    return nullptr;
}

}  // namespace Korvex::Fuzz
