/*
 * Fires volleys of pooled arrows that leave the muzzle along the hero's heading, the first
 * unturned and the rest yawed at random inside a fan. The shared firing step decides when a volley
 * is due and calls FireVolley, which works from the spread ReadStage last copied and from the
 * shared volley size and speed range. The weapon arms only with a ShotgunUpgrade table.
 */
#include "game/gameplay/weapon_system/gun/BowBehavior.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Random.h"
#include "engine/core/StableRotation.h"
#include "engine/core/Transform.h"
#include "game/gameplay/characters/CharacterBehaviour.h"
#include "game/gameplay/characters/CharacterGraphics.h"
#include "game/gameplay/extra_components/tween/TweenExtensions.h"
#include "game/gameplay/extra_components/upgrades/ShotgunUpgrade.h"
#include "game/gameplay/extra_components/upgrades/UpgradesController.h"
#include "game/gameplay/weapon_system/bullet/PlayerBulletBehavior.h"

namespace Korvex::Combat {

using DGTween::TweenExtensions;

std::shared_ptr<Upgrades::BaseWeaponUpgrade> BowBehavior::FindStageTable() const {
    return UpgradesController::GetUpgrade<ShotgunUpgrade>(weaponType);
}

Engine::Transform* BowBehavior::MountPoint(const CharacterGraphics& graphics) const {
    return graphics.ShootGunHolderTransform();
}

void BowBehavior::ReadStage(const Upgrades::BaseWeaponUpgradeStage& stage) {
    bulletSpreadAngle = stage.spread;
}

void BowBehavior::FireVolley(BaseEnemyBehavior& target) {
    // The recoil: back, then home again.
    Engine::Transform& own = GetTransform();
    shootTweenCase = TweenExtensions::DOLocalMoveZ(own, -0.15f, 0.1f);
    // The return starts only when the push back has ended and takes its place in shootTweenCase,
    // so the handle held is that of the running tween.
    shootTweenCase->OnComplete(
        [this] { shootTweenCase = TweenExtensions::DOLocalMoveZ(GetTransform(), 0.0f, 0.15f); });
    CharacterBehaviour* hero = Owner();
    const glm::vec3 heading = hero->GetTransform().EulerAngles();
    const glm::vec3 muzzle = MuzzlePosition();
    for (int i = 0; i < bulletsNumber; ++i) {
        auto* arrow = FireArrow(
            PooledObjectSettings(true, false).SetPosition(muzzle).SetEulerRotation(heading), target,
            bulletSpeed.Random(), bulletDisableTime);
        if (!arrow) {
            // The index still advances, so when the first arrow is missing none of this volley
            // flies unturned.
            continue;
        }
        // The spread is the full width of the fan: 30 gives turns from -15 to 15 degrees.
        const float turn =
            i == 0 ? 0.0f
                   : Engine::Random::Range(-bulletSpreadAngle * 0.5f, bulletSpreadAngle * 0.5f);
        Engine::Transform& t = arrow->GetTransform();
        // Multiplied on the right, the turn is about the arrow's own up axis, on top of the
        // heading it was placed with.
        t.SetRotation(t.Rotation() *
                      Engine::StableRotation::AngleAxis(glm::radians(turn), glm::vec3(0, 1, 0)));
    }
}

}  // namespace Korvex::Combat
