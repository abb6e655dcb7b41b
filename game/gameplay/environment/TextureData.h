#pragma once
#include "engine/media/Texture.h"

namespace Korvex {

// A ground texture and the chapter it belongs to.
struct TextureData {
    Engine::TextureRef texture;
    int chapterIndex = 0;
};

}  // namespace Korvex
