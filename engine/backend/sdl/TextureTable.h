#pragma once
#include <unordered_map>

#include "engine/backend/draw/DrawList.h"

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
    SDL_Texture* Get(Draw::TextureId id) const;
    void Remove(Draw::TextureId id);

  private:
    std::unordered_map<Draw::TextureId, SDL_Texture*> textures_;
    Draw::TextureId next_ = 1;
};

}  // namespace Engine::SdlDetail
