#pragma once
#include "engine/core/ObjectTemplate.h"
#include "game/gameplay/weapon_system/bullet/ProjectileLook.h"
#include "game/gameplay/weapon_system/gun/WeaponLook.h"

namespace Lanehold {

// The weapons heroes hold and the projectiles they fire, built from their authored looks. A
// weapon is its behaviour with a low-poly model and a muzzle; a projectile is a trigger sphere on
// the "HeroProjectile" layer with a kinematic body, its behaviour, a model by kind (bolt, arrow,
// fire ball, ice shard, lightning strike, star, knife) and a trail that takes the shot's element
// colour.
class WeaponTemplates {
  public:
    static Engine::ObjectTemplate Weapon(const Korvex::Combat::WeaponLook& look);
    static Engine::ObjectTemplate Projectile(const Korvex::Combat::ProjectileLook& look);
};

}  // namespace Lanehold
