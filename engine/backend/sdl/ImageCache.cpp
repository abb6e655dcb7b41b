#include "engine/backend/sdl/ImageCache.h"

#include <filesystem>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/backend/sdl/TextureTable.h"
#include "engine/core/Log.h"
#include "engine/io/DataPaths.h"

namespace Engine::SdlDetail {

const ImageCache::Entry& ImageCache::Get(std::string_view address) {
    auto it = entries_.find(std::string(address));
    if (it != entries_.end()) {
        return it->second;
    }
    Entry e;
    if (!Draw::SafeAssetAddress(address)) {
        Log::Warning("[Images] refused the address \"" + std::string(address) +
                     "\": it is not inside the asset folder");
    } else {
        const std::filesystem::path file = DataPaths::AssetDir() / std::filesystem::path(address);
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) {
            if (SDL_Surface* s = IMG_Load(file.c_str())) {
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
                Log::Warning("[Images] cannot load " + file.string() + ": " + IMG_GetError());
            }
        }
        // A file that is not there is drawn as a flat colour without a word: the generated
        // assets may simply not be built.
    }
    return entries_.emplace(std::string(address), e).first->second;
}

}  // namespace Engine::SdlDetail
