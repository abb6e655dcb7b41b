#pragma once
#include <string_view>
#include <vector>

#include "game/gameplay/characters/HeroLook.h"
#include "game/gameplay/weapon_system/bullet/ProjectileLook.h"
#include "game/gameplay/weapon_system/gun/WeaponLook.h"

namespace Korvex::Combat {

// What the hero side's templates are built from (content/heroes.json): the hero models, the
// weapons and the projectiles, each by the name the hero records and the weapon stages give.
struct HeroLooksDatabase {
    std::vector<HeroLook> models;
    std::vector<WeaponLook> weapons;
    std::vector<ProjectileLook> projectiles;

    const HeroLook* FindModel(std::string_view name) const { return FindIn(models, name); }
    const WeaponLook* FindWeapon(std::string_view name) const { return FindIn(weapons, name); }
    const ProjectileLook* FindProjectile(std::string_view name) const {
        return FindIn(projectiles, name);
    }

  private:
    template <class T>
    static const T* FindIn(const std::vector<T>& list, std::string_view name) {
        for (const T& entry : list) {
            if (entry.name == name) {
                return &entry;
            }
        }
        return nullptr;
    }
};

}  // namespace Korvex::Combat
