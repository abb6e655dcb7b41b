#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

#include "game/gameplay/skills/SkillCardData.h"

namespace Lanehold {

// Which of the dealt cards the autoplayer takes, so that balance can be measured for players
// who build differently: heroes first (a summon while a hero slot is free), stat skills first,
// or any card at random.
class CardPolicy {
  public:
    enum class Kind { HeroesFirst, SkillsFirst, Random };

    explicit CardPolicy(Kind kind = Kind::HeroesFirst, uint64_t seed = 0)
        : kind_(kind), random_(static_cast<std::mt19937::result_type>(seed ^ (seed >> 32))) {}

    Kind GetKind() const { return kind_; }
    // The index of the card to take among `shown` (0 when there is none). `slotFree` says
    // whether a summoned hero would find a slot.
    size_t Choose(const std::vector<SkillCardData>& shown, bool slotFree);

    // "heroes-first", "skills-first", "random".
    static std::string_view Name(Kind kind);
    static std::optional<Kind> Parse(std::string_view text);

  private:
    Kind kind_;
    // Its own generator: drawing from the game's random source would change the game the
    // cards are taken in, and a replay (which has no autoplayer) would no longer match.
    std::mt19937 random_;
};

}  // namespace Lanehold
