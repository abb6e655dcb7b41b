/*
 * Measures and renders text with SDL_ttf, opening a font the first time its size and style are
 * asked for. Rendered text goes into the shared texture table, which owns it from then on; callers
 * hold an id and give it back through Release. The table and the renderer must therefore outlive
 * this object's use.
 */
#include "engine/backend/sdl/TtfFonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/backend/sdl/TextureTable.h"

namespace Engine::SdlDetail {

std::unique_ptr<TtfFonts> TtfFonts::Open(SDL_Renderer* renderer, TextureTable& textures,
                                         const std::filesystem::path& font, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(font, ec)) {
        error = "font file not found: " + font.string() +
                " (install fonts-dejavu-core or pass --font FILE)";
        return nullptr;
    }
    std::unique_ptr<TtfFonts> fonts(new TtfFonts(renderer, textures, font));
    // Opening the default key tests the file, and that font stays open for later use.
    if (!fonts->Font(Draw::FontKey{})) {
        error = "cannot open the font " + font.string() + ": " + TTF_GetError();
        return nullptr;
    }
    return fonts;
}

// Closes fonts only, since the textures belong to the table. SDL_ttf must still be running.
TtfFonts::~TtfFonts() {
    for (auto& [key, font] : fonts_) {
        TTF_CloseFont(font);
    }
}

TTF_Font* TtfFonts::Font(const Draw::FontKey& key) {
    // Size times four leaves two bits for the style: 24 bold italic is 99, 25 plain is 100.
    const int id = key.pixels * 4 + (key.bold ? 1 : 0) + (key.italic ? 2 : 0);
    auto it = fonts_.find(id);
    if (it != fonts_.end()) {
        return it->second;
    }
    TTF_Font* font = TTF_OpenFont(fontFile_.c_str(), key.pixels);
    if (!font) {
        return nullptr;
    }
    TTF_SetFontStyle(font, (key.bold ? TTF_STYLE_BOLD : 0) | (key.italic ? TTF_STYLE_ITALIC : 0));
    fonts_.emplace(id, font);
    return font;
}

// A font that cannot be opened measures 0 here, as it does for line skip and ascent.
int TtfFonts::Width(const Draw::FontKey& key, const std::string& text) {
    int w = 0, h = 0;
    if (TTF_Font* font = Font(key)) {
        TTF_SizeUTF8(font, text.c_str(), &w, &h);
    }
    return w;
}

int TtfFonts::LineSkip(const Draw::FontKey& key) {
    TTF_Font* font = Font(key);
    return font ? TTF_FontLineSkip(font) : 0;
}

int TtfFonts::Ascent(const Draw::FontKey& key) {
    TTF_Font* font = Font(key);
    return font ? TTF_FontAscent(font) : 0;
}

Draw::FontSource::Rendered TtfFonts::Render(const Draw::FontKey& key, const std::string& text) {
    Rendered out;
    TTF_Font* font = Font(key);
    if (!font) {
        return out;
    }
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) {
        return out;
    }
    // The table frees the surface in either case; a failed texture gives id 0.
    out.texture = textures_.AddSurface(renderer_, s, out.width, out.height);
    return out;
}

void TtfFonts::Release(Draw::TextureId texture) {
    textures_.Remove(texture);
}

}  // namespace Engine::SdlDetail
