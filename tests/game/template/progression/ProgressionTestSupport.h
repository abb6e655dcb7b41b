#pragma once
#include <gtest/gtest.h>

#include <string>

#include "ProcessTest.h"
#include "engine/io/ContentReport.h"
#include "engine/io/Prefs.h"
#include "game/template/progression/DataManager.h"
#include "game/template/progression/ProgressionContent.h"

namespace ProgressionTesting {

using namespace TemplateSystems;

// The tables of the game's own content; a fault there fails the test that asked.
inline ProgressionTables ContentTables() {
    Engine::ContentReport report;
    ProgressionTables tables = ProgressionContent::Load(LANEHOLD_CONTENT_DIR, report);
    for (const auto& fault : report.Faults()) {
        ADD_FAILURE() << fault.ToString();
    }
    return tables;
}

inline EquipmentInfData Grade(std::string id, std::string name, TypeRarity rarity, int hp = 0,
                              int damage = 0) {
    EquipmentInfData g;
    g.ID = std::move(id);
    g.Name = std::move(name);
    g.Rarity = rarity;
    g.HP = hp;
    g.Damage = damage;
    return g;
}

inline EquipmentItemRef Item(std::string id, int level = 0, int hp = 0, int damage = 0,
                             TypeRarity rarity = TypeRarity::Common) {
    return std::make_shared<EquipmentItemData>(
        EquipmentItemData{std::move(id), level, hp, damage, rarity});
}

// Every test starts from an empty in-memory store and no balance.
class StoreTest : public ProcessTest {};

}  // namespace ProgressionTesting
