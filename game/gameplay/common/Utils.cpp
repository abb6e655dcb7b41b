/*
 * Turns element match-ups, levels and random draws into numbers for combat and progression. The
 * hit type, strength and damage functions all read one constant table by way of GetHitType, so a
 * change to the table reaches all three. The functions keep no state of their own; the random ones
 * draw from Engine::Random.
 */
#include "game/gameplay/common/Utils.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/Saturating.h"
#include "engine/core/StableMath.h"

namespace {

constexpr HitType H = HitType::Hit;
constexpr HitType R = HitType::HitResist;
constexpr HitType W = HitType::HitWeakness;

// Row: the shot's element; column: the enemy's. An enemy resists its own element and the one
// its own beats, and is weak to the one that beats its own.
constexpr HitType kElementTable[ElementTypeCount][ElementTypeCount] = {
    //          None Fire Ice Electric Wind
    /* None */ {H, H, H, H, H},
    /* Fire */ {H, R, W, H, R},
    /* Ice */ {H, R, R, W, H},
    /* Electric */ {H, H, R, R, W},
    /* Wind */ {H, W, H, R, R},
};

// Guards the table lookup, since a cast can give an ElementType any int32_t value.
bool InTable(ElementType type) {
    const auto i = static_cast<int32_t>(type);
    return i >= 0 && i < ElementTypeCount;
}

}  // namespace

HitType Utils::GetHitType(ElementType attackerElement, ElementType defenderElement) {
    // A value outside the enum counts as a plain hit instead of indexing past the table.
    if (!InTable(attackerElement) || !InTable(defenderElement)) {
        return HitType::Hit;
    }
    return kElementTable[static_cast<int32_t>(attackerElement)]
                        [static_cast<int32_t>(defenderElement)];
}

std::optional<ElementType> Utils::StrongAgainst(ElementType attacker) {
    // A row holds at most one weakness, so the first match is the only one: Fire stops at Ice. The
    // None row has no match.
    for (int32_t defender = 0; defender < ElementTypeCount; ++defender) {
        if (GetHitType(attacker, static_cast<ElementType>(defender)) == HitType::HitWeakness) {
            return static_cast<ElementType>(defender);
        }
    }
    return std::nullopt;
}

std::pair<float, HitType> Utils::CalculateElementalDamage(float baseDamage,
                                                          ElementType attackerElement,
                                                          ElementType defenderElement,
                                                          float resistanceFactor,
                                                          float weaknessFactor) {
    const HitType hit = GetHitType(attackerElement, defenderElement);
    switch (hit) {
        case HitType::HitResist:
            return {baseDamage * resistanceFactor, hit};
        case HitType::HitWeakness:
            // The factor is a bonus on top of the full damage: 100 with a weaknessFactor of 0.5
            // gives 150, while a resistanceFactor of 0.5 gives 50.
            return {baseDamage * (1.0f + weaknessFactor), hit};
        case HitType::Hit:
            break;
    }
    return {baseDamage, HitType::Hit};
}

int Utils::CalculateEnemyStat(int baseValue, int level, float growthPerLevel) {
    if (level <= 0) {
        return baseValue;
    }
    // The integer product is taken wide so that no authored level can overflow it.
    const int64_t product = static_cast<int64_t>(baseValue) * (static_cast<int64_t>(level) - 1);
    // Base 100 at level 3 with growth 0.1 gives 200 × 0.1 + 100 = 120.
    const float value =
        static_cast<float>(product) * growthPerLevel + static_cast<float>(baseValue);
    return Engine::SaturatingRound<int>(value);
}

double Utils::CalculateExpForNextLevel(int level, int baseExp, float growthFactor) {
    if (level < 1) {
        throw std::invalid_argument("Level must be at least 1.");
    }
    // Level 1 has exponent 0 and costs baseExp. Level 2 with baseExp 10 and growth 1.25 gives
    // 12.5, which rounds to the even 12.
    const double value = Engine::StableMath::PowInt(static_cast<double>(growthFactor), level - 1) *
                         static_cast<double>(baseExp);
    return std::nearbyint(value);
}

int Utils::RandomByWeight(std::span<const float> weights) {
    if (weights.empty()) {
        throw std::invalid_argument("Weights array cannot be null or empty");
    }
    float total = 0.0f;
    for (const float w : weights) {
        if (w < 0.0f) {
            throw std::invalid_argument("Weights cannot be negative");
        }
        // A NaN or infinite weight would make every draw land on the last index.
        if (!std::isfinite(w)) {
            throw std::invalid_argument("Weights must be finite numbers");
        }
        total += w;
    }
    const float r = Engine::Random::Range(0.0f, total);
    // Adds the weights again in the same order: 1 and 3 give sums 1 and 4, so a draw of 2.5 passes
    // index 0 and lands on index 1.
    float running = 0.0f;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        running += weights[i];
        if (running >= r) {
            return static_cast<int>(i);
        }
    }
    // Still a valid index should no running sum reach the draw.
    return static_cast<int>(weights.size()) - 1;
}

glm::vec3 Utils::GetRandomPositionAroundX(const glm::vec3& center, float radius) {
    const float theta = Engine::Random::Range(0.0f, kTwoPi);
    const float d = Engine::Random::Range(0.0f, radius);
    // The cosine gives the distance a sign and shortens it, so points gather near the centre
    // rather than spreading evenly.
    return {center.x + d * Engine::StableMath::Cos(theta), center.y, center.z};
}

glm::vec3 Utils::GetRandomPositionAround(const glm::vec3& center, float radius) {
    const float theta = Engine::Random::Range(0.0f, kTwoPi);
    const float d = Engine::Random::Range(0.0f, radius);
    // Shared by x and y: with d 10 and theta 0 both move by 10 and z stays.
    const float c = d * Engine::StableMath::Cos(theta);
    return {center.x + c, center.y + c, center.z + d * Engine::StableMath::Sin(theta)};
}
