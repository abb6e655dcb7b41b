#pragma once

namespace Korvex::Combat {

// What a hero's worn items add to its weapon, as fractions (0.05 for "+5%"). The items' other
// kinds act on the base (PlayerController) or on the hero's attack and hit points totals.
struct HeroBonuses {
    // More volleys a second.
    float attackRate = 0.0f;
    // A wider sensor: enemies are taken on farther down the lane.
    float attackRange = 0.0f;
    // The share of projectiles that hit critically (0 to 1).
    float critChance = 0.0f;
    // Added to the critical factor of the game's configuration.
    float critDamage = 0.0f;
    // Faster projectiles.
    float bulletSpeed = 0.0f;
    // Off the wait between volleys, after the attack rate.
    float reduceCooldown = 0.0f;

    bool operator==(const HeroBonuses&) const = default;
};

}  // namespace Korvex::Combat
