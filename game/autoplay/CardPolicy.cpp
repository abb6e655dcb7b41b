/*
 * Picks one of the dealt cards as an index into the list, and turns the kinds of choice into text
 * names and back. The two ordered kinds search in deal order, so the earliest fitting card wins,
 * while the random kind advances the policy's own generator.
 */
#include "game/autoplay/CardPolicy.h"

#include <algorithm>

namespace Lanehold {

namespace {
bool IsHeroCard(const SkillCardData& card) {
    return card.skillType == ::SkillType::SpawnHero || card.skillType == ::SkillType::UpgradeSkill;
}
}  // namespace

size_t CardPolicy::Choose(const std::vector<SkillCardData>& shown, bool slotFree) {
    if (shown.empty()) {
        return 0;
    }
    // No match gives 0, the first card, so a card is still taken when none fits.
    const auto first = [&](auto&& wanted) -> size_t {
        const auto it = std::find_if(shown.begin(), shown.end(), wanted);
        return it == shown.end() ? 0 : static_cast<size_t>(it - shown.begin());
    };
    switch (kind_) {
        case Kind::HeroesFirst:
            if (!slotFree) {
                return 0;
            }
            return first(
                [](const SkillCardData& card) { return card.skillType == ::SkillType::SpawnHero; });
        case Kind::SkillsFirst:
            return first([](const SkillCardData& card) { return !IsHeroCard(card); });
        case Kind::Random:
            // Both bounds are inclusive: three cards draw 0 to 2. The empty check above keeps
            // size() - 1 from wrapping.
            return std::uniform_int_distribution<size_t>(0, shown.size() - 1)(random_);
    }
    return 0;
}

std::string_view CardPolicy::Name(Kind kind) {
    switch (kind) {
        case Kind::HeroesFirst:
            return "heroes-first";
        case Kind::SkillsFirst:
            return "skills-first";
        case Kind::Random:
            return "random";
    }
    return "heroes-first";
}

std::optional<CardPolicy::Kind> CardPolicy::Parse(std::string_view text) {
    // The match is exact, case included.
    for (Kind kind : {Kind::HeroesFirst, Kind::SkillsFirst, Kind::Random}) {
        if (text == Name(kind)) {
            return kind;
        }
    }
    return std::nullopt;
}

}  // namespace Lanehold
