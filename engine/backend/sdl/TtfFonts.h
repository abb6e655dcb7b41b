#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/backend/draw/FontSource.h"

struct SDL_Renderer;
typedef struct _TTF_Font TTF_Font;

namespace Engine::SdlDetail {

class TextureTable;

// One font file through SDL_ttf, opened at each pixel size and style asked for (kept open).
class TtfFonts : public Draw::FontSource {
  public:
    // Fails, naming the file, when the font cannot be opened.
    static std::unique_ptr<TtfFonts> Open(SDL_Renderer* renderer, TextureTable& textures,
                                          const std::filesystem::path& font, std::string& error);
    ~TtfFonts() override;
    TtfFonts(const TtfFonts&) = delete;
    TtfFonts& operator=(const TtfFonts&) = delete;

    bool Has(const Draw::FontKey& font) override { return Font(font) != nullptr; }
    int Width(const Draw::FontKey& font, const std::string& text) override;
    int LineSkip(const Draw::FontKey& font) override;
    int Ascent(const Draw::FontKey& font) override;
    Rendered Render(const Draw::FontKey& font, const std::string& text) override;
    void Release(Draw::TextureId texture) override;

  private:
    TtfFonts(SDL_Renderer* renderer, TextureTable& textures, std::filesystem::path font)
        : renderer_(renderer), textures_(textures), fontFile_(std::move(font)) {}
    TTF_Font* Font(const Draw::FontKey& font);

    SDL_Renderer* renderer_;
    TextureTable& textures_;
    std::filesystem::path fontFile_;
    std::unordered_map<int, TTF_Font*> fonts_;
};

}  // namespace Engine::SdlDetail
