#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/media/Gradient.h"
#include "engine/media/MeshRenderer.h"
#include "engine/media/PropertyBlock.h"
#include "game/gameplay/extra_components/tween/TweenCase.h"

namespace Korvex {

// A ring growing from a tenth of a unit to `targetSize` while its colour runs along the
// gradient; at the end it goes back to its pool. The colour is written into the ring
// renderer's own property block, so every ring shares one material.
class RingEffectCase : public DGTween::TweenCase {
  public:
    RingEffectCase(Engine::SceneObject& ring, float targetSize,
                   std::shared_ptr<const Engine::Gradient> targetGradient);

    Engine::Ref<Engine::SceneObject> ringObject;
    Engine::Ref<Engine::MeshRenderer> ringMeshRenderer;
    // The renderer's block (valid while the renderer is).
    Engine::PropertyBlock* materialPropertyBlock = nullptr;
    float targetSize;
    // Shared, so that a ring costs no copy of its gradient.
    std::shared_ptr<const Engine::Gradient> targetGradient;

    bool Validate() override;
    void Invoke(float deltaTime) override;
    void DefaultComplete() override;

  private:
    void Apply(float size, float gradientTime);
};

}  // namespace Korvex
