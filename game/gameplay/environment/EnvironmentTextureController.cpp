/*
 * Chooses a ground texture for a chapter and sets it as an override on the renderer. OnCreate
 * finds out which entry the material already shows, and ChangeTextureByChapter then acts only when
 * its choice differs from the current one.
 */
#include "game/gameplay/environment/EnvironmentTextureController.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/media/Material.h"

namespace Korvex {

void EnvironmentTextureController::OnCreate() {
    MonoSingleton::OnCreate();
    if (!targetRenderer) {
        targetRenderer = Object().GetComponent<Engine::Renderer>();
    }
    propertyBlock = Engine::PropertyBlock();
    currentTexture = -1;
    if (targetRenderer && targetRenderer->SharedMaterial()) {
        // If the material already shows a listed texture, its index is remembered, so a first
        // request for that entry changes nothing. With no match the index stays -1 and the first
        // choice is applied.
        const Engine::TextureRef shown = targetRenderer->SharedMaterial()->MainTexture();
        for (size_t i = 0; i < textures.size(); ++i) {
            if (shown && textures[i].texture == shown) {
                currentTexture = static_cast<int>(i);
                break;
            }
        }
    }
}

void EnvironmentTextureController::ChangeTextureByChapter(int chapterIndex) {
    if (textures.empty()) {
        return;  // nothing authored: the ground keeps its material's texture
    }
    int chosen = -1;
    for (size_t i = 0; i < textures.size() && chosen < 0; ++i) {
        if (textures[i].chapterIndex == chapterIndex) {
            chosen = static_cast<int>(i);
        }
    }
    // Reached without a match only when no entry has this exact chapter. Chapter 7 then takes the
    // entry of chapter 1, as 7 % 3 is 1; if that is missing too, the pick is random.
    for (size_t i = 0; i < textures.size() && chosen < 0; ++i) {
        if (textures[i].chapterIndex == chapterIndex % 3) {
            chosen = static_cast<int>(i);
        }
    }
    if (chosen < 0) {
        chosen = Engine::Random::Range(0, static_cast<int>(textures.size()));
    }
    if (chosen == currentTexture) {
        return;
    }
    currentTexture = chosen;
    const Engine::TextureRef& texture = textures[chosen].texture;
    propertyBlock.SetTexture(Engine::Material::kBaseMap, texture);
    propertyBlock.SetTexture(Engine::Material::kMainTexture, texture);
    if (targetRenderer) {
        targetRenderer->SetOverrides(propertyBlock);
    }
}

}  // namespace Korvex
