#pragma once
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/backend/draw/ImageSource.h"

namespace Engine::WebDetail {

class GlTextures;

// The asset folder's PNGs decoded with stb_image into WebGL textures, kept for the page's life.
// An address outside the folder, or a file that does not decode, gives none (logged once).
class StbImages : public Draw::ImageSource {
  public:
    explicit StbImages(GlTextures& textures) : textures_(textures) {}
    const Entry& Get(std::string_view address) override;

  private:
    GlTextures& textures_;
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace Engine::WebDetail
