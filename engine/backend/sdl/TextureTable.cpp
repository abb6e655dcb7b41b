/*
 * Hands out number ids for SDL textures and owns what it stores. Ids count up from 1 and are not
 * reused after removal, so an old id finds nothing rather than another texture.
 */
#include "engine/backend/sdl/TextureTable.h"

#include <SDL.h>

namespace Engine::SdlDetail {

TextureTable::~TextureTable() {
    for (auto& [id, texture] : textures_) {
        SDL_DestroyTexture(texture);
    }
}

Draw::TextureId TextureTable::Add(SDL_Texture* texture) {
    if (!texture) {
        return 0;
    }
    const Draw::TextureId id = next_++;
    textures_.emplace(id, texture);
    return id;
}

Draw::TextureId TextureTable::AddSurface(SDL_Renderer* renderer, SDL_Surface* surface, int& width,
                                         int& height) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    // The size is read before the surface is freed, and is set even when no texture could be made.
    width = surface->w;
    height = surface->h;
    SDL_FreeSurface(surface);
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    return Add(texture);
}

SDL_Texture* TextureTable::Get(Draw::TextureId id) const {
    const auto it = textures_.find(id);
    return it == textures_.end() ? nullptr : it->second;
}

// Unknown ids, 0 among them, are ignored.
void TextureTable::Remove(Draw::TextureId id) {
    const auto it = textures_.find(id);
    if (it != textures_.end()) {
        SDL_DestroyTexture(it->second);
        textures_.erase(it);
    }
}

}  // namespace Engine::SdlDetail
