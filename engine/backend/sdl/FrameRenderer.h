#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include <SDL.h>

#include "engine/backend/sdl/FrameFingerprint.h"
#include "engine/backend/sdl/ImageCache.h"
#include "engine/backend/sdl/Projector.h"
#include "engine/backend/sdl/TextCache.h"
#include "engine/backend/sdl/UiPass.h"
#include "engine/backend/sdl/WorldPass.h"

namespace Engine {
class World;
}

namespace Engine::SdlDetail {

// One picture of the game on an SDL renderer: black bars around the 9:16 canvas area, the
// camera's clear colour inside it, the world, then the user interface.
class FrameRenderer {
  public:
    // Fails (with the reason, naming the font file) when the font cannot be used.
    static std::unique_ptr<FrameRenderer> Create(SDL_Renderer* renderer,
                                                 const std::filesystem::path& font,
                                                 std::string& error);

    // Draws the frame for a target of `width` x `height` pixels; does not present.
    void Render(const World& world, int width, int height);
    // What the last Render drew, as a hash (see FrameFingerprint).
    uint64_t Fingerprint() const { return fingerprint_.Value(); }

  private:
    FrameRenderer(SDL_Renderer* renderer, std::unique_ptr<TextCache> text);

    SDL_Renderer* renderer_;
    ImageCache images_;
    std::unique_ptr<TextCache> text_;
    FrameFingerprint fingerprint_;
    WorldPass world_;
    UiPass ui_;
    Projector projector_;
};

// The font used when none is given.
std::filesystem::path DefaultFontFile();

}  // namespace Engine::SdlDetail
