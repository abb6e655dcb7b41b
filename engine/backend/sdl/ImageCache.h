#pragma once
#include <string>
#include <string_view>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine::SdlDetail {

// Textures loaded from the asset folder by address, kept for the renderer's life. An address
// that climbs out of the folder, or a file that does not load, gives none (logged once).
class ImageCache {
  public:
    explicit ImageCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~ImageCache();
    ImageCache(const ImageCache&) = delete;
    ImageCache& operator=(const ImageCache&) = delete;

    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };
    // The texture of `address`, or an entry without texture.
    const Entry& Get(std::string_view address);

  private:
    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace Engine::SdlDetail
