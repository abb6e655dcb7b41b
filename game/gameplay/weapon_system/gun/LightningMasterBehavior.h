#pragma once
#include <vector>

#include "game/gameplay/utils/DuoFloat.h"
#include "game/gameplay/weapon_system/gun/BaseGunBehavior.h"

namespace Korvex::Combat {

// The lightning master's staff: strikes on the target and on random enemies in range, each with
// an area blast.
class LightningMasterBehavior : public BaseGunBehavior {
  public:
    // Authored.
    float explosionRadius = 1.5f;
    DuoFloat bulletHeight{};
    float ShootingRadius() const { return shootingRadius; }

    void Initialise(CharacterBehaviour& characterBehaviour, Korvex::WeaponType weaponType,
                    ::ElementType elementType) override;
    void GunUpdate() override { RunFiringStep(); }

  protected:
    std::shared_ptr<Upgrades::BaseWeaponUpgrade> FindStageTable() const override;
    Engine::Transform* MountPoint(const CharacterGraphics& graphics) const override;
    void FireVolley(BaseEnemyBehavior& target) override;

  private:
    float shootingRadius = 0.0f;
    std::vector<BaseEnemyBehavior*> targets;
};

}  // namespace Korvex::Combat
