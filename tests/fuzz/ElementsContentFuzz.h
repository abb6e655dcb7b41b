#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "game/gameplay/data/loaders/ElementsLoader.h"
#include "tests/fuzz/ContentFuzz.h"

namespace Korvex::Fuzz {

// One input as elements.json. Whatever the bytes, every element, listed or not, has a sprite,
// a colour and a description to show.
inline std::string ElementsContent(const uint8_t* data, size_t size,
                                   const std::filesystem::path& dir) {
    static const ContentInput input{"elements.json", {}, {LoadElementsContent}};
    return LoadContentInput(input, data, size, dir,
                            [](const GameContent& content, const Engine::ContentReport&) {
                                for (int32_t type = -1; type <= ElementTypeCount; ++type) {
                                    const auto element = static_cast<ElementType>(type);
                                    (void)content.configElemental.GetElementSprite(element);
                                    (void)content.configElemental.GetElementColor(element);
                                    (void)content.configElemental.GetElementDescription(element);
                                }
                            });
}

}  // namespace Korvex::Fuzz
