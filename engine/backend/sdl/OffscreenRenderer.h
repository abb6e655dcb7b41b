#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/backend/sdl/RgbaImage.h"

namespace Engine {

class World;

// Draws the game into a picture in memory with SDL's software renderer: no window, no display,
// no sound. Screenshots and the picture tests use it.
class OffscreenRenderer {
  public:
    // `font` empty: the default font. Fails (with the reason) when the font cannot be used.
    static std::unique_ptr<OffscreenRenderer> Create(int width, int height,
                                                     const std::filesystem::path& font,
                                                     std::string& error);
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    int Width() const;
    int Height() const;
    // Draws the world and the user interface as they are now.
    void Render(const World& world);
    // The picture of the last render.
    void ReadPixels(RgbaImage& out) const;
    bool SavePng(const std::filesystem::path& file, std::string& error) const;

  private:
    struct Impl;
    explicit OffscreenRenderer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace Engine
