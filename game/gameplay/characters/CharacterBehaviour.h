#pragma once
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/Routine.h"
#include "game/gameplay/characters/Character.h"
#include "game/gameplay/characters/CharacterGraphics.h"
#include "game/gameplay/characters/EnemyDetector.h"
#include "game/gameplay/characters/HeroBonuses.h"
#include "game/gameplay/characters/IEnemyDetector.h"

namespace Korvex::Combat {

class BaseEnemyBehavior;
class BaseGunBehavior;

// A hero standing in one of the base's slots: its sensor keeps the nearest living enemy in
// range, the hero glides its aim toward it and turns about the vertical axis, and a routine
// drives the weapon's firing step ten times a second for as long as the hero's object is active.
//
// A hero owns what it makes beside itself: its aim point "[TARGET]" and its weapon's projectile
// pool (whose copies sit at the scene root) go when the hero is destroyed.
class CharacterBehaviour : public Engine::Component, public IEnemyDetector {
  public:
    static constexpr const char* TARGET_NAME = "[TARGET]";
    // Seconds of game time between two firing steps.
    static constexpr double FIRE_STEP = 0.1;

    // Authored on the hero's template.
    Engine::Ref<EnemyDetector> enemyDetector;

    // The hero that was initialised last (none once it is destroyed), and its transform.
    static CharacterBehaviour* LastInitialised() { return characterBehaviour.Get(); }
    static Engine::Transform* Transform();
    // Nothing in the game sets it; while it is true the area blasts deal no damage.
    static bool NoDamage() { return noDamage; }

    EnemyDetector* GetEnemyDetector() const { return enemyDetector.Get(); }
    // A target is set and its object is not destroyed.
    bool IsCloseEnemyFound() const;
    BaseEnemyBehavior* ClosestEnemyBehaviour() const { return closestEnemyBehaviour.Get(); }
    HeroeType CharacterType() const { return Data.type; }
    CharacterGraphics* Graphics() const { return graphics.Get(); }
    BaseGunBehavior* GunBehaviour() const { return gunBehaviour.Get(); }
    Engine::SceneObject* PlayerTarget() const { return playerTarget.Get(); }
    const Engine::ObjectTemplate& GraphicsTemplate() const { return graphicsTemplate; }

    // Makes the hero live at `pos`: aim point, sensor, model, weapon, firing routine.
    void Initialise(const Character& character, glm::vec3 pos);
    // The hero's attack, for its weapon. A hero without a weapon keeps it for the weapon it may
    // get later.
    void SetDamage(int value);
    // What the hero's worn items add to its weapon and its reach; kept for a weapon set up later.
    void SetBonuses(const HeroBonuses& value);
    const HeroBonuses& Bonuses() const { return bonuses; }
    // The weapon one stage on, and its numbers read again.
    void UpgradeWeapon();
    // Builds or rebuilds the weapon from stage 0 of the weapon type's table, and sets the range.
    void SetupWeapon(Korvex::WeaponType weaponType, ::ElementType elementType);
    // Swaps the model; the template already shown changes nothing.
    void SetGraphics(const Engine::ObjectTemplate& newGraphicsTemplate, bool playParticle,
                     bool playAnimation);
    // Every weapon calls one of these on each firing step.
    void OnGunShooted();
    void OnStopShoot() {}

    void OnCloseEnemyChanged(BaseEnemyBehavior* enemyBehavior) override;
    const Engine::LifeToken& Life() const override { return Component::Life(); }

    void TryAddClosestEnemy(BaseEnemyBehavior* enemy);
    std::vector<BaseEnemyBehavior*> GetRandomTargets(int count) const;
    void GetRandomTargets(int count, std::vector<BaseEnemyBehavior*>& targets) const;

    // The record the hero was made from.
    Character Data;

  protected:
    void OnFrame() override;
    void OnDestroyed() override;
    // For subclasses only (tests): the game never sets it.
    static void SetNoDamage(bool value) { noDamage = value; }

  private:
    Engine::Routine FiringRoutine();
    void UnloadWeapon();
    void ApplyRange();
    void ReportUnarmed(const std::string& why);

    Engine::Ref<CharacterGraphics> graphics;
    Engine::ObjectTemplate graphicsTemplate;
    Engine::Ref<BaseGunBehavior> gunBehaviour;
    Engine::ObjectTemplate gunTemplate;
    Engine::Ref<BaseEnemyBehavior> closestEnemyBehaviour;
    Engine::Ref<Engine::SceneObject> playerTarget;
    // The attack from the progression store, kept for a weapon set up after it was given.
    std::optional<int> attack;
    HeroBonuses bonuses;
    // The sensor's radius of the weapon's table, before the items widen it.
    std::optional<float> stageRange;
    bool reportedUnarmed = false;

    static inline Engine::Ref<CharacterBehaviour> characterBehaviour;
    static inline bool noDamage = false;
    // The two above as a fresh process has them (see Engine::ProcessReset).
    static const Engine::ProcessReset processReset_;
};

}  // namespace Korvex::Combat
