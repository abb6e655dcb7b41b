#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "game/gameplay/data/loaders/FloatingTextsLoader.h"
#include "tests/fuzz/ContentFuzz.h"

namespace Korvex::Fuzz {

// One input as floating_texts.json. Whatever the bytes, every style kept is found by its name
// and the interface's texts have a pool to rise from.
inline std::string FloatingTextsContent(const uint8_t* data, size_t size,
                                        const std::filesystem::path& dir) {
    static const ContentInput input{"floating_texts.json", {}, {LoadFloatingTextsContent}};
    return LoadContentInput(
        input, data, size, dir, [](const GameContent& content, const Engine::ContentReport&) {
            const FloatingTextsDatabase& texts = content.floatingTextsDatabase;
            for (const FloatingTextStyleData& style : texts.floatingTextCases) {
                Require(texts.Find(style.name) != nullptr, "style " + style.name + " not found");
                (void)style.scaleAnimationCurve.ValueAt(0.5f);
            }
            Require(texts.uiFloatingText.poolSize > 0, "kept a pool of no texts");
        });
}

}  // namespace Korvex::Fuzz
