#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/ContentReport.h"
#include "game/gameplay/data/ContentLoad.h"
#include "game/gameplay/data/loaders/HeroesLoader.h"
#include "game/gameplay/data/loaders/WeaponsLoader.h"
#include "game/scene/HeroTemplates.h"
#include "game/scene/WeaponTemplates.h"

namespace Korvex::Fuzz {

// One input as heroes.json in `dir`, read after the shipped weapons.json (whose stages it is
// checked against); returns the faults as text. Whatever the bytes, the load reports or accepts,
// every hero record it keeps names a model it kept, and every model, weapon and projectile it
// keeps builds its template.
inline std::string HeroesContent(const uint8_t* data, size_t size,
                                 const std::filesystem::path& dir) {
    std::filesystem::copy_file(std::filesystem::path(LANEHOLD_CONTENT_DIR) / "weapons.json",
                               dir / "weapons.json",
                               std::filesystem::copy_options::overwrite_existing);
    std::ofstream(dir / "heroes.json", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    GameContent content;
    Engine::ContentReport report;
    ContentLoad load(dir, report);
    LoadWeaponsContent(load, content);
    LoadHeroesContent(load, content);
    const Combat::HeroLooksDatabase& looks = content.heroLooksDatabase;
    for (const Character& character : content.charactersDatabase.Characters()) {
        if (!looks.FindModel(character.modelTemplate)) {
            return "kept a hero of no model: " + character.modelTemplate;
        }
    }
    for (const auto& model : looks.models) {
        (void)Lanehold::HeroTemplates::Model(model);
    }
    for (const auto& weapon : looks.weapons) {
        (void)Lanehold::WeaponTemplates::Weapon(weapon);
    }
    for (const auto& projectile : looks.projectiles) {
        (void)Lanehold::WeaponTemplates::Projectile(projectile);
    }
    return report.ToString();
}

}  // namespace Korvex::Fuzz
