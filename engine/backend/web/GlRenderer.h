#pragma once
#include <memory>
#include <string>

#include "engine/backend/draw/DrawList.h"

namespace Engine::WebDetail {

class GlTextures;

// Draws a frame's draw list with WebGL 1 into the current context: one program (vertex colour
// times texture), blending as the native renderer blends, clip rectangles as scissors.
class GlRenderer {
  public:
    // Fails, with the reason, when the shaders do not build.
    static std::unique_ptr<GlRenderer> Create(GlTextures& textures, std::string& error);
    ~GlRenderer();

    void Submit(const Draw::DrawList& list, int width, int height);

  private:
    explicit GlRenderer(GlTextures& textures) : textures_(textures) {}
    GlTextures& textures_;
    unsigned program_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0, fillBuffer_ = 0, white_ = 0;
    int viewSize_ = -1, sampler_ = -1;
};

}  // namespace Engine::WebDetail
