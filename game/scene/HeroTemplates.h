#pragma once
#include "engine/core/ObjectTemplate.h"
#include "game/gameplay/characters/HeroLooksDatabase.h"

namespace Lanehold {

// The hero side's object templates: the hero every slot is filled from (a CharacterBehaviour with
// its range sensor, a trigger sphere on the "Sensor" layer), and one model per authored hero look:
// a low-poly figure distinct by shape and colours, with an idle settle, a recoil or cast pose when
// it fires, and the four points a weapon is mounted on.
class HeroTemplates {
  public:
    static constexpr const char* kHeroName = "Hero";
    // The radius a sensor has until the hero's weapon table sets its range.
    static constexpr float kDefaultRange = 10.0f;

    static Engine::ObjectTemplate Hero();
    static Engine::ObjectTemplate Model(const Korvex::Combat::HeroLook& look);
    // Registers every model, weapon and projectile of `looks` with the hero template library.
    static void RegisterAll(const Korvex::Combat::HeroLooksDatabase& looks);
};

}  // namespace Lanehold
