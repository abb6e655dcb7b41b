/*
 * Drives the look of a hero's model: animator triggers for the poses, a scale tween for the
 * pop-in, a vertical tween for the weapon dip and a particle for upgrades. Initialise stores the
 * owner that Owner() hands back and resets pose and scale. Each kind of tween has its own handle,
 * so a new one replaces the one still running, and disabling or destroying the component ends
 * both.
 */
#include "game/gameplay/characters/CharacterGraphics.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/StableRotation.h"
#include "engine/core/Transform.h"
#include "game/gameplay/characters/CharacterBehaviour.h"
#include "game/gameplay/extra_components/particle_system/ParticlesController.h"
#include "game/gameplay/extra_components/tween/Ease.h"
#include "game/gameplay/extra_components/tween/TweenExtensions.h"

namespace Korvex::Combat {

using DGTween::Ease;
using DGTween::TweenExtensions;

const int CharacterGraphics::PARTICLE_UPGRADE = ParticlesController::GetHash("Upgrade");

CharacterBehaviour* CharacterGraphics::Owner() const {
    // The unchecked cast holds because Initialise is the one place that stores this reference, and
    // it takes a CharacterBehaviour.
    return static_cast<CharacterBehaviour*>(characterBehaviour.Get());
}

void CharacterGraphics::Initialise(CharacterBehaviour& owner) {
    characterBehaviour = &owner;
    if (characterAnimator) {
        characterAnimator->SetTrigger(ANIMATOR_STATE_IDLE);
    }
    currentState = State::Idle;
    GetTransform().SetLocalScale(glm::vec3(SCALE_FACTOR));
}

void CharacterGraphics::OnShoot() {
    if (characterAnimator) {
        characterAnimator->SetTrigger(ANIMATOR_TRIGGER_SHOOT);
    }
    currentState = State::Shoot;
}

void CharacterGraphics::PlayBounceAnimation() {
    // End the running tween before the scale is reset, or two tweens would write the same scale.
    // The new one grows from 0.3 to 0.8 in 0.2 seconds.
    TweenExtensions::KillActive(bounceTween);
    GetTransform().SetLocalScale(glm::vec3(0.3f));
    bounceTween = TweenExtensions::DOScale(GetTransform(), SCALE_FACTOR, 0.2f);
    bounceTween->SetEasing(Ease::Type::BackOut);
}

void CharacterGraphics::PlayUpgradeParticle() {
    if (ParticleCase* particle = ParticlesController::PlayParticle(PARTICLE_UPGRADE)) {
        particle->SetPosition(GetTransform().Position() + glm::vec3(0.0f, 0.5f, 0.0f))
            ->SetScale(glm::vec3(5.0f))
            ->SetRotation(Engine::StableRotation::AngleAxis(glm::radians(180.0f),
                                                            glm::vec3(0.0f, 1.0f, 0.0f)));
    }
}

void CharacterGraphics::Grunt() {
    if (!weaponsTransform) {
        return;
    }
    Engine::Transform& weapons = weaponsTransform->GetTransform();
    TweenExtensions::KillActive(gruntTween);
    gruntTween = TweenExtensions::DOMoveY(weapons, weapons.Position().y - 0.1f, 0.1f);
    gruntTween->SetEasing(Ease::Type::SineOut);
    const Engine::Ref<Engine::SceneObject> held = weaponsTransform;
    // Each leg starts from the height at its own start: weapons at y 1.0 dip to 0.9, then rise to
    // 1.0. The captured reference covers a weapons object that goes away during the dip.
    gruntTween->OnComplete([this, held] {
        if (!held) {
            return;
        }
        Engine::Transform& t = held->GetTransform();
        // Stored in the same handle so that KillTweens reaches the second leg too.
        gruntTween = TweenExtensions::DOMoveY(t, t.Position().y + 0.1f, 0.15f);
        gruntTween->SetEasing(Ease::Type::SineInOut);
    });
}

void CharacterGraphics::KillTweens() {
    TweenExtensions::KillActive(bounceTween);
    TweenExtensions::KillActive(gruntTween);
}

void CharacterGraphics::OnDisabled() {
    KillTweens();
}

void CharacterGraphics::OnDestroyed() {
    KillTweens();
}

}  // namespace Korvex::Combat
