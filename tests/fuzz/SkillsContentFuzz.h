#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/ContentReport.h"
#include "game/gameplay/data/ContentLoad.h"
#include "game/gameplay/data/loaders/ProgressionLoader.h"
#include "game/gameplay/data/loaders/SkillsLoader.h"
#include "game/gameplay/skills/PassiveSkillEffect.h"

namespace Korvex::Fuzz {

// One input as skills.json in `dir`, read against the shipped hero table; returns the faults
// as text. Whatever the bytes, the load reports or accepts, and every skill it keeps answers
// for its card at every level.
inline std::string SkillsContent(const uint8_t* data, size_t size,
                                 const std::filesystem::path& dir) {
    std::ofstream(dir / "skills.json", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    GameContent content;
    {
        Engine::ContentReport shipped;
        ContentLoad progression(LANEHOLD_CONTENT_DIR, shipped);
        LoadProgressionContent(progression, content);
    }
    Engine::ContentReport report;
    ContentLoad load(dir, report);
    LoadSkillsContent(load, content);
    for (const SkillData& skill : content.skillDatabase.skilldatabase) {
        for (const auto& effect : skill.effects) {
            for (int level = -1; level <= 7; ++level) {
                (void)effect->GetEffectValue(level);
                (void)effect->GetEffectValueString(level);
                if (const auto* passive = dynamic_cast<const PassiveSkillEffect*>(effect.get())) {
                    (void)passive->GetDeltaEffectValue(level);
                }
            }
        }
    }
    for (int chapter = -2; chapter <= 8; ++chapter) {
        (void)content.skillDatabase.GetUnlockedHeroIds(chapter);
    }
    return report.ToString();
}

}  // namespace Korvex::Fuzz
