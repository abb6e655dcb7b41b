/*
 * Looks an address up in a map and, on its first request, loads the file into a texture. The entry
 * is stored even when loading failed, so a repeated request neither touches the disk nor logs
 * again.
 */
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
            e.texture = textures_.AddSurface(renderer_, s, e.width, e.height);
        }
        if (!e.texture) {
            Log::Warning("[Images] cannot load " + file->string() + ": " + IMG_GetError());
        }
    }
    // References to elements of an unordered_map survive later insertions, so a caller's entry
    // stays valid while more images are added.
    return entries_.emplace(std::string(address), e).first->second;
}

}  // namespace Engine::SdlDetail
