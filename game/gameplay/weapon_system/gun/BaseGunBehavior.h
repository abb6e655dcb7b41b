#pragma once
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/gameplay/characters/HeroBonuses.h"
#include "game/gameplay/characters/WeaponType.h"
#include "game/gameplay/common/ElementType.h"
#include "game/gameplay/extra_components/pool_manager/Pool.h"
#include "game/gameplay/extra_components/pool_manager/PooledObjectSettings.h"
#include "game/gameplay/upgrades/BaseWeaponUpgrade.h"
#include "game/gameplay/utils/DuoFloat.h"
#include "game/gameplay/utils/DuoInt.h"

namespace Korvex {
class PlayerStatsManager;
}

namespace Korvex::DGTween {
class TweenCase;
}

namespace Korvex::Combat {

class BaseEnemyBehavior;
class CharacterBehaviour;
class CharacterGraphics;

// The weapon mounted on a hero's model. The hero calls its firing step every 0.1 s; the step
// needs a target, a running game, the wait between volleys to be over, a line of fire to the
// target and the weapon turned toward it, and then spawns a volley from the weapon's own
// projectile pool. What a volley is, and which stage table kind the weapon insists on, is up to
// each behaviour.
//
// The numbers of the current stage (damage, rate, speed range, volley size) are copied at every
// recalculation; the projectile template and the pool stay those of stage 0. A weapon whose
// table is missing or of the wrong kind stays unarmed: it never shoots, and says so once.
class BaseGunBehavior : public Engine::Component {
  public:
    static const int PARTICLE_UPGRADE;

    // Authored on the weapon template.
    Engine::Ref<Engine::SceneObject> shootPoint;
    glm::vec3 upgradeParticleOffset{0.0f};
    float upgradeParticleSize = 1.0f;
    // The layers the line-of-fire ray can hit (a layer mask).
    int targetLayers = 0;

    CharacterBehaviour* Owner() const;
    Korvex::WeaponType WeaponType() const { return weaponType; }
    ::ElementType ElementType() const { return elementType; }
    const DuoInt& Damage() const { return damage; }
    int UpgradeLevel() const { return upgradeLevel; }
    int BaseDamage() const { return baseDamage; }
    int BulletsNumber() const { return bulletsNumber; }
    float AttackDelay() const { return attackDelay; }
    const DuoFloat& BulletSpeed() const { return bulletSpeed; }
    Pool* BulletPool() const { return bulletPool.get(); }
    // A stage table of the weapon's kind was found and its pool made.
    bool IsArmed() const { return bulletPool != nullptr; }

    // Stores the three, finds the stage table, makes the projectile pool from the current
    // stage's projectile and reads the stage's numbers.
    virtual void Initialise(CharacterBehaviour& characterBehaviour, Korvex::WeaponType weaponType,
                            ::ElementType elementType);
    // Reads the current stage's numbers again.
    virtual void OnLevelLoaded();
    // The firing step.
    virtual void GunUpdate() {}
    // Every projectile of the pool back to it.
    virtual void Reload();
    // Before the weapon is destroyed: the pool's copies are destroyed and the pool dropped.
    virtual void OnGunUnloaded();
    // Under the behaviour's mount point of the model, at its origin.
    virtual void PlaceGun(CharacterGraphics& characterGraphics);
    virtual void RecalculateDamage();
    virtual void PlayBounceAnimation();

    // The hero's items: rate, cooldown and projectile speed are read again at once, the critical
    // chance and factor at the next shot.
    void SetBonuses(const HeroBonuses& value);
    const HeroBonuses& Bonuses() const { return bonuses; }

    // The damage of the next projectile: the hero's attack times the player's attack power,
    // times the critical factor when the hero's items make this one a critical hit.
    float GetDamage() const;

    void UpgradeGun() { upgradeLevel += 1; }
    void SetDamage(int value) { baseDamage = value; }
    void SetDamage(DuoInt value) { damage = value; }
    void SetDamage(int minDamage, int maxDamage) { damage = DuoInt(minDamage, maxDamage); }
    void PlayUpgradeParticle();

  protected:
    void OnDisabled() override;
    void OnDestroyed() override;

    // The stage table this behaviour was authored for (none when it is missing or of another
    // kind).
    virtual std::shared_ptr<Upgrades::BaseWeaponUpgrade> FindStageTable() const = 0;
    // Where on a model this behaviour is mounted.
    virtual Engine::Transform* MountPoint(const CharacterGraphics& graphics) const = 0;
    // What this behaviour copies of a stage besides the shared numbers.
    virtual void ReadStage(const Upgrades::BaseWeaponUpgradeStage& /*stage*/) {}

    // The shared firing step: the hero's target and the pause flag, ReadyForVolley, the line of
    // fire, the recoil killed, StartCooldown, FireVolley and the hero told.
    void RunFiringStep();
    // The wait between volleys is over.
    virtual bool ReadyForVolley();
    virtual void StartCooldown();
    virtual void FireVolley(BaseEnemyBehavior& target) = 0;

    // The muzzle's world position (the weapon's own without a muzzle).
    glm::vec3 MuzzlePosition() const;
    // A copy from the pool placed at the muzzle with `request`'s rotation; none when the pool
    // gives nothing or its copy lacks a T (then the copy goes straight back).
    template <class T>
    T* RequestBullet(PooledObjectSettings request) {
        Engine::SceneObject* copy = RequestCopy(request);
        if (!copy) {
            return nullptr;
        }
        T* bullet = copy->GetComponent<T>();
        if (!bullet) {
            copy->SetActive(false);
        }
        return bullet;
    }
    // The player's stats when a level's base exists.
    static const PlayerStatsManager* Stats();
    static float ProjectileSpeedStat();
    static float SkillDurationStat();

    Engine::Ref<CharacterBehaviour> characterBehaviour;
    Korvex::WeaponType weaponType = Korvex::WeaponType::Crossbow;
    ::ElementType elementType = ::ElementType::None;
    DuoInt damage{};
    int upgradeLevel = 0;
    int baseDamage = 0;

    // Runtime numbers every behaviour shares.
    std::shared_ptr<Upgrades::BaseWeaponUpgrade> upgrade;
    HeroBonuses bonuses;
    float attackDelay = 0.0f;
    DuoFloat bulletSpeed{};
    float nextShootTime = 0.0f;
    std::shared_ptr<Pool> bulletPool;
    std::shared_ptr<DGTween::TweenCase> shootTweenCase;
    int bulletsNumber = 0;

  private:
    Engine::SceneObject* RequestCopy(const PooledObjectSettings& request);
    // The reason once: the firing step runs ten times a second.
    void ReportUnarmed(const std::string& why);
    bool reportedUnarmed = false;
};

}  // namespace Korvex::Combat
