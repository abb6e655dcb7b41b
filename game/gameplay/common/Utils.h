#pragma once
#include <cstddef>
#include <optional>
#include <span>
#include <stdexcept>
#include <utility>

#include <glm/vec3.hpp>

#include "engine/core/Random.h"
#include "game/gameplay/common/ElementType.h"
#include "game/gameplay/common/HitType.h"

// The numeric rules combat and progression share: the element table, enemy stat scaling, the
// experience curve, random picks and random spreads. All rounding here is to the nearest
// integer with halves to the even neighbour.
class Utils {
  public:
    // The element table: how a shot of `attacker` lands on an enemy of `defender`.
    static HitType GetHitType(ElementType attackerElement, ElementType defenderElement);
    // The enemy element a shot of `attacker` is strong against (its weakness in the table);
    // none for an element that beats nothing (None).
    static std::optional<ElementType> StrongAgainst(ElementType attacker);

    // baseDamage through the element table: resisted × resistanceFactor, weakness ×
    // (1 + weaknessFactor), a plain hit unchanged.
    static std::pair<float, HitType> CalculateElementalDamage(float baseDamage,
                                                              ElementType attackerElement,
                                                              ElementType defenderElement,
                                                              float resistanceFactor,
                                                              float weaknessFactor);

    // baseValue at level 1 (and below), plus growthPerLevel × baseValue for each level above.
    static int CalculateEnemyStat(int baseValue, int level, float growthPerLevel);

    // round(baseExp × growthFactor^(level − 1)); throws std::invalid_argument below level 1.
    static double CalculateExpForNextLevel(int level, int baseExp, float growthFactor);

    // An index drawn with probability proportional to its weight; all-zero weights give 0.
    // Throws std::invalid_argument for an empty list or a negative (or non-finite) weight.
    static int RandomByWeight(std::span<const float> weights);

    // A uniformly drawn element; throws std::invalid_argument for an empty list.
    template <class List>
    static const auto& GetRandomFromList(const List& list) {
        const auto count = static_cast<int>(std::size(list));
        if (count <= 0) {
            throw std::invalid_argument("List cannot be null or empty");
        }
        return list[static_cast<std::size_t>(Engine::Random::Range(0, count))];
    }

    // A point on the line through `center` along x, at most `radius` either way.
    static glm::vec3 GetRandomPositionAroundX(const glm::vec3& center, float radius);

    // A point scattered around `center`: x and y move by the same d·cos θ, z by d·sin θ.
    static glm::vec3 GetRandomPositionAround(const glm::vec3& center, float radius);

    // 2π as the spread draws take it.
    static constexpr float kTwoPi = 6.2831855f;
};
