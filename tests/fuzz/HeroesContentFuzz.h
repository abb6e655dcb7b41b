#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "game/gameplay/data/loaders/HeroesLoader.h"
#include "game/gameplay/data/loaders/WeaponsLoader.h"
#include "game/scene/HeroTemplates.h"
#include "game/scene/WeaponTemplates.h"
#include "tests/fuzz/ContentFuzz.h"

namespace Korvex::Fuzz {

// One input as heroes.json, read after the shipped weapons.json (whose stages it is checked
// against). Whatever the bytes, every hero record kept names a model kept, and every model,
// weapon and projectile kept builds its template.
inline std::string HeroesContent(const uint8_t* data, size_t size,
                                 const std::filesystem::path& dir) {
    static const ContentInput input{
        "heroes.json", {"weapons.json"}, {LoadWeaponsContent, LoadHeroesContent}};
    return LoadContentInput(
        input, data, size, dir, [](const GameContent& content, const Engine::ContentReport&) {
            const Combat::HeroLooksDatabase& looks = content.heroLooksDatabase;
            for (const Character& character : content.charactersDatabase.Characters()) {
                Require(looks.FindModel(character.modelTemplate) != nullptr,
                        "kept a hero of no model: " + character.modelTemplate);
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
        });
}

}  // namespace Korvex::Fuzz
