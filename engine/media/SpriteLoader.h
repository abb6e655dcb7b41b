#pragma once
#include <string>

#include "engine/media/Sprite.h"
#include "engine/routine/Task.h"

namespace Engine {

// Loads sprites by asset address ("icons/100001.png", see AssetLoader). A load is asynchronous:
// the task completes in a later routine step (step 7), never inside the call. A refused address
// or a missing or unreadable file fails: a failed load completes with no sprite and never
// throws. Loaded sprites are kept for the rest of the run, so the same address gives the same
// sprite.
class SpriteLoader {
  public:
    // Completes with the sprite, or with none when the load failed.
    static Task<SpriteRef> Load(std::string address);
};

}  // namespace Engine
