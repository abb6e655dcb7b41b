#include "engine/backend/sdl/ImageCache.h"

#include <filesystem>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/backend/sdl/TextureTable.h"
#include "engine/core/Log.h"

namespace Engine::SdlDetail {

const ImageCache::Entry& ImageCache::Get(std::string_view address) {
    auto it = entries_.find(std::string(address));
    if (it != entries_.end()) {
        return it->second;
    }
    Entry e;
    if (const auto file = Draw::AssetImageFile(address)) {
        if (SDL_Surface* s = IMG_Load(file->c_str())) {
            SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, s);
            e.width = s->w;
            e.height = s->h;
            SDL_FreeSurface(s);
            if (texture) {
                SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            }
            e.texture = textures_.Add(texture);
        }
        if (!e.texture) {
            Log::Warning("[Images] cannot load " + file->string() + ": " + IMG_GetError());
        }
    }
    return entries_.emplace(std::string(address), e).first->second;
}

}  // namespace Engine::SdlDetail
