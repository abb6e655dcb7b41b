#pragma once
#include <string>
#include <vector>

#include "game/gameplay/data/ComboData.h"

namespace Korvex {

// The game's global tuning: the experience curve, the experience per tap, the element factors,
// the element guide pages and the combo tiers. Read-only at run time.
struct GameConfig {
    // Experience needed to leave level L: round(baseExperience × factorGrowthExperience^L).
    int baseExperience = 600;
    float factorGrowthExperience = 1.2f;
    // Experience per tap before stat and combo factors.
    int baseExperiencePerClick = 60;
    // Against a weakness a shot does damage × (1 + weaknessFactor).
    float weaknessFactor = 0.5f;
    // Against a resisting element a shot does damage × resistanceFactor.
    float resistanceFactor = 0.5f;
    // A critical hit's damage factor before the items' critical damage is added to it.
    float criticalDamage = 1.5f;
    // The most of a hit that the base's lasting protection (items and the Defense talent) takes
    // off: beyond 1 a hit would heal the base.
    float damageReductionCap = 0.75f;
    // Pages of the element guide (rich-text colour tags allowed).
    std::vector<std::string> guide = DefaultGuide();
    // Tier level = index; listed by rising clicksRequired, which the combo meter relies on.
    std::vector<ComboData> comboTiers = DefaultComboTiers();

    static std::vector<std::string> DefaultGuide() {
        return {
            "Zombies take <color=#FF2424>50% less damage</color> from the element which they "
            "can <color=#FFA500>resist</color>",
            "And receive <color=#33FF00>50% more damage</color> from the counter element",
        };
    }

    static std::vector<ComboData> DefaultComboTiers() {
        return {
            {5, 2.0f, glm::vec4{0.0f}},   {50, 3.0f, glm::vec4{0.0f}},
            {100, 4.0f, glm::vec4{0.0f}}, {200, 5.0f, glm::vec4{0.0f}},
            {500, 6.0f, glm::vec4{0.0f}},
        };
    }
};

}  // namespace Korvex
