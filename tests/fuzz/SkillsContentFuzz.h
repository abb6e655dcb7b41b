#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "game/gameplay/data/loaders/ProgressionLoader.h"
#include "game/gameplay/data/loaders/SkillsLoader.h"
#include "game/gameplay/skills/PassiveSkillEffect.h"
#include "tests/fuzz/ContentFuzz.h"
#include "tests/fuzz/ProgressionContentFuzz.h"

namespace Korvex::Fuzz {

// One input as skills.json, read against the shipped hero table. Whatever the bytes, every
// skill kept answers for its card at every level, and every chapter has its list of heroes.
inline std::string SkillsContent(const uint8_t* data, size_t size,
                                 const std::filesystem::path& dir) {
    static const ContentInput input{
        "skills.json", kProgressionFiles, {LoadProgressionContent, LoadSkillsContent}};
    return LoadContentInput(
        input, data, size, dir, [](const GameContent& content, const Engine::ContentReport&) {
            for (const SkillData& skill : content.skillDatabase.skilldatabase) {
                for (const auto& effect : skill.effects) {
                    Require(effect != nullptr, "kept a skill with an empty effect");
                    for (int level = -1; level <= 7; ++level) {
                        (void)effect->GetEffectValue(level);
                        (void)effect->GetEffectValueString(level);
                        if (const auto* passive =
                                dynamic_cast<const PassiveSkillEffect*>(effect.get())) {
                            (void)passive->GetDeltaEffectValue(level);
                        }
                    }
                }
            }
            for (int chapter = -2; chapter <= 8; ++chapter) {
                (void)content.skillDatabase.GetUnlockedHeroIds(chapter);
            }
        });
}

}  // namespace Korvex::Fuzz
