#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/backend/draw/FramePainter.h"
#include "engine/backend/sdl/ImageCache.h"
#include "engine/backend/sdl/TextureTable.h"
#include "engine/backend/sdl/TtfFonts.h"

namespace Engine {
class World;
}

namespace Engine::SdlDetail {

// One picture of the game on an SDL renderer: the frame's draw list (see Draw::FramePainter)
// submitted command by command, triangles through SDL_RenderGeometry.
class FrameRenderer {
  public:
    // Fails (with the reason, naming the font file) when the font cannot be used.
    static std::unique_ptr<FrameRenderer> Create(SDL_Renderer* renderer,
                                                 const std::filesystem::path& font,
                                                 std::string& error);

    // Draws the frame for a target of `width` x `height` pixels; does not present.
    void Render(const World& world, int width, int height);
    // What the last Render drew, as a hash.
    uint64_t Fingerprint() const { return painter_->Fingerprint(); }

  private:
    explicit FrameRenderer(SDL_Renderer* renderer);
    void Submit(const Draw::DrawList& list);
    // Untextured triangles (indexed when `indices` is given), in runs of opaque and of blended
    // ones.
    void SubmitUntextured(const Draw::DrawCommand& c, const int* indices);

    SDL_Renderer* renderer_;
    TextureTable textures_;
    ImageCache images_;
    std::unique_ptr<TtfFonts> fonts_;
    std::unique_ptr<Draw::FramePainter> painter_;
    std::vector<SDL_Vertex> vertices_;
    // SDL's own rasteriser: it fills a blended untextured triangle through a temporary picture
    // of the triangle's bounds, so opaque ones are worth drawing unblended.
    bool software_ = false;
};

// The font used when none is given.
std::filesystem::path DefaultFontFile();

}  // namespace Engine::SdlDetail
