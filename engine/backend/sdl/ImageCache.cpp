#include "engine/backend/sdl/ImageCache.h"

#include <filesystem>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/io/DataPaths.h"

namespace Engine::SdlDetail {

namespace {

// Only relative addresses that stay inside the asset folder.
bool SafeAddress(std::string_view address) {
    const std::filesystem::path p(address);
    if (address.empty() || p.is_absolute() || p.has_root_name()) {
        return false;
    }
    for (const auto& part : p) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

}  // namespace

ImageCache::~ImageCache() {
    for (auto& [name, e] : entries_) {
        if (e.texture) {
            SDL_DestroyTexture(e.texture);
        }
    }
}

const ImageCache::Entry& ImageCache::Get(std::string_view address) {
    auto it = entries_.find(std::string(address));
    if (it != entries_.end()) {
        return it->second;
    }
    Entry e;
    if (!SafeAddress(address)) {
        Log::Warning("[Images] refused the address \"" + std::string(address) +
                     "\": it is not inside the asset folder");
    } else {
        const std::filesystem::path file = DataPaths::AssetDir() / std::filesystem::path(address);
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) {
            if (SDL_Surface* s = IMG_Load(file.c_str())) {
                e.texture = SDL_CreateTextureFromSurface(renderer_, s);
                e.width = s->w;
                e.height = s->h;
                SDL_FreeSurface(s);
                if (e.texture) {
                    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
                }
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
