/*
 * Fires pooled arrows along the line from the muzzle to the target, in one or more streams with a
 * random yaw on each shot. The shared firing step calls FireVolley, which uses the spread copied
 * by ReadStage and scales speed and lifetime by the player's stats. The weapon arms only with a
 * MinigunUpgrade table.
 */
#include "game/gameplay/weapon_system/gun/CrowbowBehavior.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Random.h"
#include "engine/core/StableRotation.h"
#include "engine/core/Transform.h"
#include "game/gameplay/characters/CharacterGraphics.h"
#include "game/gameplay/enemy/BaseEnemyBehavior.h"
#include "game/gameplay/extra_components/upgrades/MinigunUpgrade.h"
#include "game/gameplay/extra_components/upgrades/UpgradesController.h"

namespace Korvex::Combat {

std::shared_ptr<Upgrades::BaseWeaponUpgrade> CrowbowBehavior::FindStageTable() const {
    return UpgradesController::GetUpgrade<MinigunUpgrade>(weaponType);
}

Engine::Transform* CrowbowBehavior::MountPoint(const CharacterGraphics& graphics) const {
    return graphics.MinigunHolderTransform();
}

void CrowbowBehavior::ReadStage(const Upgrades::BaseWeaponUpgradeStage& stage) {
    spread = stage.spread;
}

void CrowbowBehavior::FireVolley(BaseEnemyBehavior& target) {
    const glm::vec3 muzzle = MuzzlePosition();
    shootDirection = target.GetTransform().Position() - muzzle;
    // A muzzle at the target has no direction to it: straight ahead.
    const float length = glm::length(shootDirection);
    const glm::vec3 aim = length > 1e-5f ? shootDirection / length : GetTransform().Forward();
    if (bulletStreamAngles.empty()) {
        // The default goes into the member itself, so the list stays at one straight stream for
        // later volleys too.
        bulletStreamAngles.push_back(0.0f);
    }
    const float speedFactor = ProjectileSpeedStat();
    const float lifetime = bulletDisableTime * SkillDurationStat();
    // Each round sends one arrow down every stream: 2 bullets with streams at -10, 0 and 10
    // degrees make 6 arrows.
    for (int i = 0; i < bulletsNumber; ++i) {
        for (float streamAngle : bulletStreamAngles) {
            // The spread counts to each side, not as a full width: a stream at 10 with a spread of
            // 5 yields yaws from 5 to 15 degrees.
            const float yaw = streamAngle + Engine::Random::Range(-spread, spread);
            // The turn is about the world's up axis, so the aim's climb or drop toward the target
            // is kept.
            const glm::vec3 direction =
                Engine::StableRotation::AngleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)) * aim;
            FireArrow(PooledObjectSettings(true, false)
                          .SetPosition(muzzle)
                          .SetRotation(Engine::Transform::LookRotation(direction)),
                      target, bulletSpeed.Random() * speedFactor, lifetime);
        }
    }
}

}  // namespace Korvex::Combat
