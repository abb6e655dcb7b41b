#pragma once
#include <cstdint>
#include <unordered_map>

#include "engine/backend/draw/DrawList.h"

namespace Engine::WebDetail {

// The WebGL textures behind the draw lists' texture ids. Owns them.
class GlTextures {
  public:
    GlTextures() = default;
    ~GlTextures();
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;

    // A texture of `width` x `height` RGBA pixels (rows from the top); its new id.
    Draw::TextureId Add(const uint8_t* rgba, int width, int height);
    // The GL name of `id`, 0 for none.
    unsigned Get(Draw::TextureId id) const;
    void Remove(Draw::TextureId id);

  private:
    std::unordered_map<Draw::TextureId, unsigned> textures_;
    Draw::TextureId next_ = 1;
};

}  // namespace Engine::WebDetail
