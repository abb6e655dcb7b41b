/*
 * Maps layer names to numbers and back through one fixed table in which a name's position is its
 * number, so reordering entries would change what stored masks mean.
 */
#include "engine/core/LayerTable.h"

#include <array>

namespace Engine {

namespace {
constexpr std::array<std::string_view, 11> kNames = {
    "Default", "Interactable", "Ground",     "Obstacle",       "SpawnObject", "Enemy",
    "Player",  "UI",           "Projectile", "HeroProjectile", "Sensor"};
}

int LayerTable::NameToLayer(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::string_view LayerTable::LayerToName(int layer) {
    // Layers 11 to 31 fit in a mask but have no name, so they give an empty string, as
    // out-of-range numbers do.
    return layer >= 0 && static_cast<size_t>(layer) < kNames.size() ? kNames[layer] : "";
}

}  // namespace Engine
