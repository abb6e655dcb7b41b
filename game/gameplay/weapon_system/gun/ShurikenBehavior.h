#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/gameplay/weapon_system/gun/BaseGunBehavior.h"

namespace Korvex::Combat {

// The ninja's stars: a volley at the target and random enemies in range; the next volley waits
// until every star of the last one is back (each star is back within its safety time).
class ShurikenBehavior : public BaseGunBehavior {
  public:
    // Seconds a star flies before its lifetime ends, unless it hits first.
    static constexpr float SHURIKEN_LIFETIME = 5.0f;

    float Spread() const { return spread; }
    const std::vector<Engine::Ref<Engine::SceneObject>>& ShurikenObj() const { return shurikenObj; }

    void GunUpdate() override { RunFiringStep(); }

  protected:
    std::shared_ptr<Upgrades::BaseWeaponUpgrade> FindStageTable() const override;
    Engine::Transform* MountPoint(const CharacterGraphics& graphics) const override;
    void ReadStage(const Upgrades::BaseWeaponUpgradeStage& stage) override;
    // No cool-down: the last volley must be back.
    bool ReadyForVolley() override;
    void StartCooldown() override {}
    void FireVolley(BaseEnemyBehavior& target) override;

  private:
    float spread = 0.0f;
    std::vector<Engine::Ref<Engine::SceneObject>> shurikenObj;
    std::vector<BaseEnemyBehavior*> targets;
};

}  // namespace Korvex::Combat
