#pragma once
#include "game/gameplay/weapon_system/gun/ArrowGunBehavior.h"

namespace Korvex::Combat {

// The bow: a fan of arrows at the hero's target, the first straight ahead and the rest scattered
// within the spread, with a short recoil of the bow.
class BowBehavior : public ArrowGunBehavior {
  public:
    float BulletSpreadAngle() const { return bulletSpreadAngle; }

  protected:
    std::shared_ptr<Upgrades::BaseWeaponUpgrade> FindStageTable() const override;
    Engine::Transform* MountPoint(const CharacterGraphics& graphics) const override;
    void ReadStage(const Upgrades::BaseWeaponUpgradeStage& stage) override;
    void FireVolley(BaseEnemyBehavior& target) override;

  private:
    float bulletSpreadAngle = 0.0f;
};

}  // namespace Korvex::Combat
