#pragma once
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "game/gameplay/data/loaders/ShopLoader.h"
#include "tests/fuzz/ContentFuzz.h"

namespace Korvex::Fuzz {

// One input as progression/shop.json. Whatever the bytes, every stat button kept has a caption
// and a finite price and value.
inline std::string ShopContent(const uint8_t* data, size_t size, const std::filesystem::path& dir) {
    static const ContentInput input{"progression/shop.json", {}, {LoadShopContent}};
    return LoadContentInput(
        input, data, size, dir, [](const GameContent& content, const Engine::ContentReport&) {
            for (const auto& button : content.shopContent.statButtons) {
                (void)::ShopContent::StatCaption(button._type);
                Require(std::isfinite(button._price) && std::isfinite(button._value),
                        "kept a stat button of a price or value that is not finite");
            }
        });
}

}  // namespace Korvex::Fuzz
