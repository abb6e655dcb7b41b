#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/media/PropertyBlock.h"
#include "engine/media/Renderer.h"
#include "game/gameplay/common/MonoSingleton.h"
#include "game/gameplay/environment/TextureData.h"

namespace Korvex {

// Puts the chapter's texture on the ground. The texture goes into the renderer's own property
// block, so the shared material asset is never changed.
class EnvironmentTextureController : public MonoSingleton<EnvironmentTextureController> {
  public:
    Engine::Ref<Engine::Renderer> targetRenderer;
    std::vector<TextureData> textures;
    Engine::PropertyBlock propertyBlock;

    // The entry now on the ground, or none.
    const TextureData* CurrentTexture() const {
        return currentTexture >= 0 && currentTexture < static_cast<int>(textures.size())
                   ? &textures[currentTexture]
                   : nullptr;
    }
    void ChangeTextureByChapter(int chapterIndex);

  protected:
    void OnCreate() override;

  private:
    int currentTexture = -1;
};

}  // namespace Korvex
