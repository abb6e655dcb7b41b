/*
 * Groups the grades by rarity once, then makes independent draws from those groups, so the same
 * grade can come up more than once in one result.
 */
#include "game/gameplay/core/EquipmentRandomizer.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

using TemplateSystems::EquipmentInfData;
using TemplateSystems::TypeRarity;

std::vector<RarityRate> EquipmentRandomizer::CreateDefaultRates() {
    return {RarityRate(TypeRarity::Common, 80.0f), RarityRate(TypeRarity::Rate, 20.0f)};
}

std::vector<EquipmentInfData> EquipmentRandomizer::GetRandomEquipmentsByRarity(
    const std::vector<EquipmentInfData>* allEquipments, const std::vector<RarityRate>& rarityRates,
    int32_t count) {
    if (!allEquipments || allEquipments->empty()) {
        Engine::Log::Error("No equipment data available");
        return {};
    }
    // The groups hold pointers into the caller's list, which must stay unchanged during the call;
    // only the drawn grades are copied.
    std::map<TypeRarity, std::vector<const EquipmentInfData*>> groups;
    for (const EquipmentInfData& grade : *allEquipments) {
        groups[grade.Rarity].push_back(&grade);
    }
    std::vector<EquipmentInfData> drawn;
    for (int32_t i = 0; i < count; ++i) {
        const float r = Engine::Random::Range(0.0f, 100.0f);
        TypeRarity rarity = TypeRarity::Common;
        float sum = 0.0f;
        // With Common 80 and Rate 20, a draw of 75 stops at the first sum, 80, and gives Common; a
        // draw of 90 passes it and stops at 100, giving Rate.
        for (const RarityRate& rate : rarityRates) {
            sum += rate.Rate();
            if (sum >= r) {
                rarity = rate.Rarity();
                break;
            }
        }
        const auto group = groups.find(rarity);
        // A skipped draw is not repeated, so the result can be shorter than count.
        if (group == groups.end() || group->second.empty()) {
            continue;
        }
        const int pick = Engine::Random::Range(0, static_cast<int>(group->second.size()));
        drawn.push_back(*group->second[static_cast<size_t>(pick)]);
    }
    return drawn;
}
