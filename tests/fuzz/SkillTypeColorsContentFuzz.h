#pragma once
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "game/gameplay/data/loaders/SkillTypeColorsLoader.h"
#include "tests/fuzz/ContentFuzz.h"

namespace Korvex::Fuzz {

// One input as skill_type_colors.json. Whatever the bytes, every colour kept is a colour of a
// known skill type with its channels in 0..1; a table without faults colours every skill type.
inline std::string SkillTypeColorsContent(const uint8_t* data, size_t size,
                                          const std::filesystem::path& dir) {
    static const ContentInput input{"skill_type_colors.json", {}, {LoadSkillTypeColorsContent}};
    return LoadContentInput(
        input, data, size, dir,
        [](const GameContent& content, const Engine::ContentReport& report) {
            for (const SkillTypeColorPair& pair : content.skillTypeColors.colorMapping) {
                Require(!ToString(pair.type).empty(), "kept a colour of an unknown skill type");
                for (int channel = 0; channel < 4; ++channel) {
                    const float value = pair.color[channel];
                    Require(std::isfinite(value) && value >= 0.0f && value <= 1.0f,
                            "kept a channel out of range");
                }
            }
            if (report.Ok()) {
                for (SkillType type : {SkillType::SpawnHero, SkillType::UpgradeSkill,
                                       SkillType::Resource, SkillType::SpecialAbility}) {
                    Require(content.skillTypeColors.GetColor(type).a > 0.0f,
                            "a table without faults leaves " + std::string(ToString(type)) +
                                " without a colour");
                }
            }
        });
}

}  // namespace Korvex::Fuzz
