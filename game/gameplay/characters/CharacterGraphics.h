#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/media/Animator.h"
#include "engine/media/Renderer.h"

namespace Korvex::DGTween {
class TweenCase;
}

namespace Korvex::Combat {

class CharacterBehaviour;

// The root of a hero's model: its animator, its body renderer and the four points a weapon
// can be mounted on.
class CharacterGraphics : public Engine::Component {
  public:
    enum class State : int32_t { Idle = 0, Shoot = 1 };

    static constexpr const char* ANIMATOR_STATE_IDLE = "Idle";
    static constexpr const char* ANIMATOR_TRIGGER_SHOOT = "Shoot";
    // The model's normal local scale on all three axes.
    static constexpr float SCALE_FACTOR = 0.8f;
    static const int PARTICLE_UPGRADE;

    // Authored on the model template.
    Engine::Ref<Engine::Animator> characterAnimator;
    Engine::Ref<Engine::Renderer> meshRenderer;
    Engine::Ref<Engine::SceneObject> weaponsTransform;
    Engine::Ref<Engine::SceneObject> minigunHolderTransform;
    Engine::Ref<Engine::SceneObject> shootGunHolderTransform;
    Engine::Ref<Engine::SceneObject> rocketHolderTransform;
    Engine::Ref<Engine::SceneObject> teslaHolderTransform;

    Engine::Renderer* MeshRenderer() const { return meshRenderer.Get(); }
    Engine::Transform* MinigunHolderTransform() const {
        return TransformOf(minigunHolderTransform);
    }
    Engine::Transform* ShootGunHolderTransform() const {
        return TransformOf(shootGunHolderTransform);
    }
    Engine::Transform* RocketHolderTransform() const { return TransformOf(rocketHolderTransform); }
    Engine::Transform* TeslaHolderTransform() const { return TransformOf(teslaHolderTransform); }
    State CurrentState() const { return currentState; }
    CharacterBehaviour* Owner() const;

    // Remembers the owner, back to the idle pose at the normal scale.
    virtual void Initialise(CharacterBehaviour& characterBehaviour);
    // The shot pose (the animator's "Shoot").
    void OnShoot();
    void OnStopShoot() {}
    // Pops in from a small scale.
    void PlayBounceAnimation();
    void PlayUpgradeParticle();
    // Dips the weapons and brings them back up (an animation event may call it).
    void Grunt();

  protected:
    void OnDisabled() override;
    void OnDestroyed() override;

  private:
    static Engine::Transform* TransformOf(const Engine::Ref<Engine::SceneObject>& object) {
        return object ? &object->GetTransform() : nullptr;
    }
    void KillTweens();

    Engine::Ref<Engine::Component> characterBehaviour;
    State currentState = State::Idle;
    std::shared_ptr<DGTween::TweenCase> bounceTween;
    std::shared_ptr<DGTween::TweenCase> gruntTween;
};

}  // namespace Korvex::Combat
