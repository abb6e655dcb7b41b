#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "game/gameplay/weapon_system/gun/ArrowGunBehavior.h"

namespace Korvex::Combat {

// The crossbow (and the knife belt): aimed shots straight at the target in one or more streams,
// each shot turned by up to the spread either way.
class CrowbowBehavior : public ArrowGunBehavior {
  public:
    // Authored, degrees: one stream per entry; none means one straight stream.
    std::vector<float> bulletStreamAngles;
    float Spread() const { return spread; }

  protected:
    std::shared_ptr<Upgrades::BaseWeaponUpgrade> FindStageTable() const override;
    Engine::Transform* MountPoint(const CharacterGraphics& graphics) const override;
    void ReadStage(const Upgrades::BaseWeaponUpgradeStage& stage) override;
    void FireVolley(BaseEnemyBehavior& target) override;

  private:
    float spread = 0.0f;
    glm::vec3 shootDirection{0.0f};
};

}  // namespace Korvex::Combat
