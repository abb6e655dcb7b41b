/*
 * Loads one fuzz input as weapons.json through the weapons loader, then walks the upgrades
 * database that comes out and demands that no stage table and no stage in it is null.
 */
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "game/gameplay/data/loaders/WeaponsLoader.h"
#include "tests/fuzz/ContentFuzz.h"

namespace Korvex::Fuzz {

// One input as weapons.json. Whatever the bytes, every stage table kept lists only stages.
inline std::string WeaponsContent(const uint8_t* data, size_t size,
                                  const std::filesystem::path& dir) {
    static const ContentInput input{"weapons.json", {}, {LoadWeaponsContent}};
    // The report goes unnamed in this check, so a fault logged there is not a finding here; only a
    // null entry is.
    return LoadContentInput(input, data, size, dir,
                            [](const GameContent& content, const Engine::ContentReport&) {
                                for (const auto& upgrade : content.upgradesDatabase.Upgrades()) {
                                    // Tested before the inner loop, which dereferences the table.
                                    Require(upgrade != nullptr, "kept an empty stage table");
                                    for (const auto* stage : upgrade->Upgrades()) {
                                        Require(stage != nullptr, "kept an empty stage");
                                    }
                                }
                            });
}

}  // namespace Korvex::Fuzz
