/*
 * Builds a hero from its record and keeps it aiming and firing. Initialise makes the aim point,
 * sensor, model and weapon in that order, then starts the firing loop. From then on two clocks
 * run: OnFrame eases the aim and turns the hero, while FiringRoutine steps the weapon. The sensor
 * feeds both the target and the random picks. Attack, bonuses and table range are stored on the
 * hero as well, so they can be given before or after the weapon is set up.
 */
#include "game/gameplay/characters/CharacterBehaviour.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/routine/Waits.h"
#include "game/gameplay/characters/HeroTemplateLibrary.h"
#include "game/gameplay/core/LevelFlowSeam.h"
#include "game/gameplay/enemy/BaseEnemyBehavior.h"
#include "game/gameplay/extra_components/upgrades/UpgradesController.h"
#include "game/gameplay/weapon_system/gun/BaseGunBehavior.h"

namespace Korvex::Combat {

namespace {

// Accepts null and objects already destroyed, so callers can hand over whatever a reference still
// holds.
void DestroyObject(Engine::SceneObject* object) {
    if (object && !object->IsDestroyed()) {
        object->GetWorld().Destroy(*object);
    }
}

}  // namespace

// With several heroes this is the transform of the one initialised last, and null once that one is
// destroyed.
Engine::Transform* CharacterBehaviour::Transform() {
    CharacterBehaviour* last = characterBehaviour.Get();
    return last ? &last->GetTransform() : nullptr;
}

// A set reference is not enough: an enemy already marked destroyed counts as no target.
bool CharacterBehaviour::IsCloseEnemyFound() const {
    const BaseEnemyBehavior* target = closestEnemyBehaviour.Get();
    return target && !target->Object().IsDestroyed();
}

// The order matters. The aim point comes before the sensor, whose reports move it; the record
// comes before the weapon, since a warning about a missing weapon names the hero's type; the model
// comes before the weapon, which is mounted on it.
void CharacterBehaviour::Initialise(const Character& character, glm::vec3 pos) {
    // 1. The hero initialised last.
    characterBehaviour = this;
    // 2. The aim point, an object of its own that goes with the hero.
    Engine::World& world = Object().GetWorld();
    // A hero initialised again drops its former aim point here, which would otherwise stay in the
    // world with nobody holding it.
    DestroyObject(playerTarget.Get());
    Engine::SceneObject& aim = world.CreateObject(TARGET_NAME);
    aim.GetTransform().SetPosition(GetTransform().Position());
    playerTarget = &aim;
    // 3. The sensor.
    if (enemyDetector) {
        enemyDetector->Initialise(this);
    }
    // 4.-5. The record and its model.
    Data = character;
    if (const Engine::ObjectTemplate* model = HeroTemplateLibrary::Find(character.modelTemplate)) {
        SetGraphics(*model, false, true);
    } else {
        Engine::Log::Error("[Character] No model template \"" + character.modelTemplate +
                           "\" for hero " + std::string(ToString(character.type)));
    }
    // 6. Placed in its slot, facing down the lane.
    aim.GetTransform().SetPosition(pos + glm::vec3(0.0f, 0.0f, 10.0f));
    GetTransform().SetPosition(pos);
    // glm takes w first, so this is the identity rotation. It agrees with the aim point, set 10
    // units along z: a hero at (2, 0, -3) aims at (2, 0, 7).
    GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // 7. The weapon.
    SetupWeapon(character.weaponType, character.elementType);
    // 8. Fresh sensor and weapon, and live.
    if (enemyDetector) {
        enemyDetector->Reload();
    }
    if (BaseGunBehavior* gun = gunBehaviour.Get()) {
        gun->Reload();
    }
    Object().SetActive(true);
    // 9. The firing step, at once and then every 0.1 s; it ends with the hero's object.
    StartRoutine(FiringRoutine());
}

// The weapon is fetched anew on each step, so one swapped between two steps is picked up. An
// unarmed hero's loop idles and starts to fire once SetupWeapon has given it a weapon.
Engine::Routine CharacterBehaviour::FiringRoutine() {
    for (;;) {
        if (BaseGunBehavior* gun = gunBehaviour.Get()) {
            gun->GunUpdate();
        }
        co_await Engine::WaitSeconds(FIRE_STEP);
    }
}

// Templates are told apart by name. An invalid template takes the old model away and leaves the
// hero without one; the weapon then stays in the scene without a parent.
void CharacterBehaviour::SetGraphics(const Engine::ObjectTemplate& newGraphicsTemplate,
                                     bool playParticle, bool playAnimation) {
    if (graphicsTemplate.Valid() && newGraphicsTemplate.Name() == graphicsTemplate.Name()) {
        return;
    }
    graphicsTemplate = newGraphicsTemplate;
    BaseGunBehavior* gun = gunBehaviour.Get();
    if (CharacterGraphics* old = graphics.Get()) {
        // The weapon survives the model it was mounted on.
        if (gun) {
            // Taken off before the model is destroyed, because a child goes with its parent.
            gun->GetTransform().SetParent(nullptr);
        }
        DestroyObject(&old->Object());
        graphics = nullptr;
    }
    if (!newGraphicsTemplate.Valid()) {
        return;
    }
    Engine::SceneObject& model = Object().GetWorld().Instantiate(newGraphicsTemplate);
    Engine::Transform& t = model.GetTransform();
    // The local pose is reset after parenting, so the model stands exactly on the hero whatever
    // pose its template carries.
    t.SetParent(&GetTransform(), false);
    t.SetLocalPosition(glm::vec3(0.0f));
    t.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    t.SetLocalScale(glm::vec3(1.0f));
    model.SetActive(true);
    graphics = model.GetComponent<CharacterGraphics>();
    if (!graphics) {
        Engine::Log::Error("[Character] The model template \"" + newGraphicsTemplate.Name() +
                           "\" has no CharacterGraphics");
        return;
    }
    graphics->Initialise(*this);
    if (gun) {
        // A weapon detached from the old model gets its mount back here.
        gun->PlaceGun(*graphics);
    }
    if (playParticle) {
        graphics->PlayUpgradeParticle();
    }
    if (playAnimation) {
        graphics->PlayBounceAnimation();
    }
}

// Without a stage table it returns before touching the weapon or the range the hero has. Otherwise
// the weapon object is rebuilt only when its template changes; the same template keeps the object
// and initialises it afresh.
void CharacterBehaviour::SetupWeapon(Korvex::WeaponType weaponType, ::ElementType elementType) {
    // Always stage 0: the weapon model and the range never change with upgrades.
    const auto table = UpgradesController::GetUpgrade<Upgrades::BaseWeaponUpgrade>(weaponType);
    const Upgrades::BaseWeaponUpgradeStage* stage = table ? table->GetCurrentStage(0) : nullptr;
    if (!stage) {
        // The sensor keeps the template's radius.
        ReportUnarmed("no stage table for weapon type " + std::string(ToString(weaponType)));
        return;
    }
    const Engine::ObjectTemplate* found = HeroTemplateLibrary::Find(stage->weaponTemplate);
    if (stage->weaponTemplate != gunTemplate.Name() || !gunTemplate.Valid()) {
        // An unknown template leaves this empty, so the next call tries again, and the old weapon
        // is unloaded either way.
        gunTemplate = found ? *found : Engine::ObjectTemplate();
        UnloadWeapon();
        if (found) {
            Engine::SceneObject& copy = Object().GetWorld().Instantiate(*found);
            copy.SetActive(true);
            gunBehaviour = copy.GetComponent<BaseGunBehavior>();
            if (!gunBehaviour) {
                Engine::Log::Error("[Character] The weapon template \"" + found->Name() +
                                   "\" has no weapon behaviour");
                DestroyObject(&copy);
            } else if (CharacterGraphics* model = graphics.Get()) {
                gunBehaviour->PlaceGun(*model);
            }
        }
    }
    if (BaseGunBehavior* gun = gunBehaviour.Get()) {
        gun->Initialise(*this, weaponType, elementType);
        // Given after Initialise, so that setting up the weapon does not overwrite them. The
        // optional tells "no attack given yet" apart from an attack of 0, and bonuses at their
        // defaults are not passed on.
        if (attack) {
            gun->SetDamage(*attack);
        }
        if (bonuses != HeroBonuses{}) {
            gun->SetBonuses(bonuses);
        }
    } else {
        ReportUnarmed("no weapon template \"" + stage->weaponTemplate + "\"");
    }
    stageRange = stage->rangeRadius;
    ApplyRange();
}

// Worked out from the table's range and not from the sensor's present radius, so repeated calls do
// not add up. A range of 10 with a bonus of 0.25 gives 12.5; a negative bonus counts as 0 and
// leaves 10. Before a weapon table has been read there is no range, and nothing happens.
void CharacterBehaviour::ApplyRange() {
    if (enemyDetector && stageRange) {
        enemyDetector->SetRadius(*stageRange * (1.0f + std::max(bonuses.attackRange, 0.0f)));
    }
}

// Replaces the former bonuses instead of adding to them, so the caller passes the total.
void CharacterBehaviour::SetBonuses(const HeroBonuses& value) {
    bonuses = value;
    if (BaseGunBehavior* gun = gunBehaviour.Get()) {
        gun->SetBonuses(value);
    }
    ApplyRange();
}

void CharacterBehaviour::SetDamage(int value) {
    attack = value;
    if (BaseGunBehavior* gun = gunBehaviour.Get()) {
        gun->SetDamage(value);
    }
}

void CharacterBehaviour::UpgradeWeapon() {
    BaseGunBehavior* gun = gunBehaviour.Get();
    if (!gun) {
        ReportUnarmed("nothing to upgrade");
        return;
    }
    // The stage has to move on before the numbers are read again. The sensor's range is left alone
    // here.
    gun->UpgradeGun();
    gun->OnLevelLoaded();
}

// Warns once in the hero's life, with the first reason; repeated upgrades of an unarmed hero do
// not fill the log.
void CharacterBehaviour::ReportUnarmed(const std::string& why) {
    if (reportedUnarmed) {
        return;
    }
    reportedUnarmed = true;
    Engine::Log::Warning("[Character] " + std::string(ToString(Data.type)) +
                         " stands unarmed: " + why);
}

void CharacterBehaviour::OnGunShooted() {
    if (CharacterGraphics* model = graphics.Get()) {
        model->OnShoot();
    }
}

void CharacterBehaviour::OnFrame() {
    // Paused, the fight holds still: a hero easing its aim would keep the picture changing, and
    // a screen that never settles never lets the window rest.
    if (!IsCloseEnemyFound() || !playerTarget || LevelFlowSeam::GamePaused()) {
        return;
    }
    Engine::Transform& own = GetTransform();
    Engine::Transform& aim = playerTarget->GetTransform();
    const glm::vec3 position = own.Position();
    const glm::vec3 enemy = closestEnemyBehaviour->GetTransform().Position();
    // The share of the remaining way the aim covers in this frame. At 0.02 s it is 2 percent, so
    // after a second of such frames about 36 percent is left. The upper limit keeps a frame longer
    // than a second from carrying the aim past the enemy.
    const float k = std::clamp(Engine::Clock::DeltaTime(), 0.0f, 1.0f);
    // The enemy's height is replaced by the hero's, so the hero turns level and does not tilt
    // toward a taller or lower enemy.
    aim.SetPosition(glm::mix(aim.Position(), glm::vec3(enemy.x, position.y, enemy.z), k));
    const glm::vec3 look(aim.Position().x, position.y, aim.Position().z);
    // An aim point on the hero itself gives no direction: keep the heading.
    const glm::vec3 d = look - position;
    // This is a squared length, so the limit stands for a distance of 0.00001.
    if (glm::dot(d, d) > 1e-10f) {
        own.LookAt(look);
    }
}

// Null or a destroyed enemy clears the target, and OnFrame then leaves the heading as it is.
void CharacterBehaviour::OnCloseEnemyChanged(BaseEnemyBehavior* enemyBehavior) {
    if (!enemyBehavior || enemyBehavior->Object().IsDestroyed()) {
        closestEnemyBehaviour = nullptr;
        return;
    }
    // Coming from no target, the aim restarts 5 units ahead, so the turn begins from the present
    // heading and not from where the last enemy stood. A change from one enemy to another keeps
    // the aim and glides on.
    if (!closestEnemyBehaviour && playerTarget) {
        Engine::Transform& own = GetTransform();
        playerTarget->GetTransform().SetPosition(own.Position() + own.Forward() * 5.0f);
    }
    closestEnemyBehaviour = Engine::LifeRef(enemyBehavior);
}

void CharacterBehaviour::TryAddClosestEnemy(BaseEnemyBehavior* enemy) {
    if (enemyDetector) {
        enemyDetector->TryAddClosestEnemy(enemy);
    }
}

// Without a sensor the list holds `count` + 1 null entries, 4 for a count of 3, so callers must
// check each entry.
std::vector<BaseEnemyBehavior*> CharacterBehaviour::GetRandomTargets(int count) const {
    return enemyDetector ? enemyDetector->GetRandomTargets(count)
                         : std::vector<BaseEnemyBehavior*>(static_cast<size_t>(count) + 1);
}

// Fills the caller's list, whose storage can be reused from call to call. Without a sensor its old
// contents are replaced by nulls, and a negative count is taken as 0, which gives one entry.
void CharacterBehaviour::GetRandomTargets(int count,
                                          std::vector<BaseEnemyBehavior*>& targets) const {
    if (enemyDetector) {
        enemyDetector->GetRandomTargets(count, targets);
    } else {
        targets.assign(static_cast<size_t>(std::max(count, 0)) + 1, nullptr);
    }
}

// Serves both a weapon change and the hero's end. The weapon clears up its pool while it still
// exists, is then destroyed, and the emptied reference makes the next firing step pass it by.
void CharacterBehaviour::UnloadWeapon() {
    BaseGunBehavior* gun = gunBehaviour.Get();
    if (!gun) {
        return;
    }
    // The pool's copies sit at the scene root: they go with the weapon, not with the hero's
    // children.
    gun->OnGunUnloaded();
    DestroyObject(&gun->Object());
    gunBehaviour = nullptr;
}

void CharacterBehaviour::OnDestroyed() {
    // Only the hero initialised last clears the shared reference; an older one going must not take
    // it from its successor.
    if (characterBehaviour.Get() == this) {
        characterBehaviour = nullptr;
    }
    UnloadWeapon();
    // The aim point is not a child of the hero, so it would outlive it without this.
    DestroyObject(playerTarget.Get());
    playerTarget = nullptr;
}

// Statics outlive a world, so without this a second run in the same process would start with the
// values the first one left.
const Engine::ProcessReset CharacterBehaviour::processReset_("Combat::CharacterBehaviour",
                                                             Engine::ProcessReset::Stage::Users,
                                                             [] {
                                                                 characterBehaviour.Reset();
                                                                 noDamage = false;
                                                             });

}  // namespace Korvex::Combat
