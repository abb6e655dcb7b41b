#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend/draw/FontSource.h"

namespace Engine::WebDetail {

class GlTextures;

// One TrueType file through stb_truetype, measured the way the native SDL_ttf measures (whole
// pixels: ascent and line skip rounded up, advances rounded; bold made from the regular face,
// one tenth of the size wider), so both builds wrap and place text alike.
class StbFonts : public Draw::FontSource {
  public:
    // Fails, naming the file, when it cannot be read as a font.
    static std::unique_ptr<StbFonts> Open(GlTextures& textures, const std::filesystem::path& file,
                                          std::string& error);
    ~StbFonts() override;

    bool Has(const Draw::FontKey& font) override { return font.pixels > 0; }
    int Width(const Draw::FontKey& font, const std::string& text) override;
    int LineSkip(const Draw::FontKey& font) override;
    int Ascent(const Draw::FontKey& font) override;
    Rendered Render(const Draw::FontKey& font, const std::string& text) override;
    void Release(Draw::TextureId texture) override;

  private:
    struct Impl;
    StbFonts(GlTextures& textures, std::unique_ptr<Impl> impl);
    GlTextures& textures_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Engine::WebDetail
