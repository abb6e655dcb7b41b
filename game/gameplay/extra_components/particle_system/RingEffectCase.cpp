/*
 * Drives one pooled ring as a tween: the constructor gives it the gradient's first colour, Invoke
 * turns the eased state into a size and a colour, and DefaultComplete sets the final look and
 * deactivates the ring, which is what frees it in its pool.
 */
#include "game/gameplay/extra_components/particle_system/RingEffectCase.h"

#include "engine/media/Material.h"

namespace Korvex {

namespace {
constexpr float kStartSize = 0.1f;
}

RingEffectCase::RingEffectCase(Engine::SceneObject& ring, float targetSize,
                               std::shared_ptr<const Engine::Gradient> targetGradient)
    : ringObject(Engine::LifeRef(&ring)),
      ringMeshRenderer(ring.GetComponentInChildren<Engine::MeshRenderer>(true)),
      targetSize(targetSize),
      targetGradient(std::move(targetGradient)) {
    parentObject = ringObject;
    if (ringMeshRenderer) {
        materialPropertyBlock = &ringMeshRenderer->EditOverrides();
        // The parameter of the same name has been moved from, so the gradient is read through the
        // member.
        materialPropertyBlock->SetColor(Engine::Material::kColor,
                                        this->targetGradient->Evaluate(0));
    }
}

bool RingEffectCase::Validate() {
    // Apply dereferences ringObject unchecked, so this must hold before Invoke or DefaultComplete
    // runs.
    return ringObject != nullptr && !ringObject->IsDestroyed();
}

void RingEffectCase::Apply(float size, float gradientTime) {
    ringObject->GetTransform().SetLocalScale(glm::vec3(size));
    if (ringMeshRenderer && materialPropertyBlock) {
        materialPropertyBlock->SetColor(Engine::Material::kColor,
                                        targetGradient->Evaluate(gradientTime));
    }
}

void RingEffectCase::Invoke(float) {
    const float e = Interpolate(state);
    // With targetSize 2.1 and e 0.5 the size is 0.5 * 2.0 + 0.1 = 1.1.
    Apply(e * (targetSize - kStartSize) + kStartSize, e);
}

void RingEffectCase::DefaultComplete() {
    Apply(targetSize, 1);
    ringObject->SetActive(false);
}

}  // namespace Korvex
