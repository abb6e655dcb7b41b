#include "engine/media/SpriteLoader.h"

#include <unordered_map>

#include "engine/core/ProcessReset.h"
#include "engine/io/AssetLoader.h"
#include "engine/routine/Waits.h"

namespace Engine {

namespace {

std::unordered_map<std::string, SpriteRef>& Loaded() {
    static std::unordered_map<std::string, SpriteRef> sprites;
    return sprites;
}

}  // namespace

Task<SpriteRef> SpriteLoader::Load(std::string address) {
    // Like any asset load, the answer comes in a later step, also for a kept sprite.
    co_await NextFrame();
    auto& loaded = Loaded();
    if (auto it = loaded.find(address); it != loaded.end()) {
        co_return it->second;
    }
    const std::optional<glm::ivec2> size = AssetLoader::PictureSize(address);
    if (!size) {
        co_return SpriteRef{};
    }
    SpriteRef sprite = Sprite::FromFile(address);
    sprite->SetSize(*size);
    loaded.emplace(address, sprite);
    co_return sprite;
}

namespace {

// A fresh process's state, for tests (see ProcessReset).
const ProcessReset kReset("SpriteLoader", ProcessReset::Stage::Services, [] { Loaded().clear(); });

}  // namespace

}  // namespace Engine
