#pragma once
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/backend/draw/ImageSource.h"

struct SDL_Renderer;

namespace Engine::SdlDetail {

class TextureTable;

// Textures loaded from the asset folder by address with SDL_image, kept for the renderer's
// life. An address that climbs out of the folder, or a file that does not load, gives none
// (logged once).
class ImageCache : public Draw::ImageSource {
  public:
    ImageCache(SDL_Renderer* renderer, TextureTable& textures)
        : renderer_(renderer), textures_(textures) {}

    const Entry& Get(std::string_view address) override;

  private:
    SDL_Renderer* renderer_;
    TextureTable& textures_;
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace Engine::SdlDetail
