#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/media/Sprite.h"
#include "engine/routine/Task.h"

namespace Engine {

// Loads assets by address ("icons/100001.png"), a path relative to DataPaths::AssetDir().
// A load is asynchronous: the task completes in a later routine step (step 7), never inside
// the call. An address that climbs out of the asset folder (an absolute path, a ".." part, a
// link leading outside) is refused, and a missing or unreadable file fails: a failed load
// completes with no sprite and never throws. Loaded sprites are kept for the rest of the run,
// so the same address gives the same sprite.
class AssetLoader {
  public:
    // Completes with the sprite, or with none when the load failed.
    static Task<SpriteRef> LoadSprite(std::string address);

    // The file of an address inside the asset folder; none for an address that is refused.
    static std::optional<std::filesystem::path> Resolve(std::string_view address);

    // Forgets every kept sprite (tests).
    static void Clear();
};

}  // namespace Engine
