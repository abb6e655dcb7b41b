#pragma once
#include <unordered_map>

#include "engine/backend/draw/DrawList.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace Engine::SdlDetail {

// The SDL textures behind the draw lists' texture ids. Owns them: Remove and the table's end
// destroy them.
class TextureTable {
  public:
    TextureTable() = default;
    ~TextureTable();
    TextureTable(const TextureTable&) = delete;
    TextureTable& operator=(const TextureTable&) = delete;

    // A new id for `texture` (taken over); 0 for none.
    Draw::TextureId Add(SDL_Texture* texture);
    // A blended texture made from `surface`, which this frees; `width` and `height` get its
    // size. 0 when the texture cannot be made.
    Draw::TextureId AddSurface(SDL_Renderer* renderer, SDL_Surface* surface, int& width,
                               int& height);
    SDL_Texture* Get(Draw::TextureId id) const;
    void Remove(Draw::TextureId id);

  private:
    std::unordered_map<Draw::TextureId, SDL_Texture*> textures_;
    Draw::TextureId next_ = 1;
};

}  // namespace Engine::SdlDetail
