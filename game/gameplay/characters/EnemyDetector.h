#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/SphereCollider.h"
#include "game/gameplay/characters/IEnemyDetector.h"

namespace Korvex::Combat {

class BaseEnemyBehavior;

// A hero's range sensor: a trigger sphere on a child of the hero that lists the enemies inside
// it in order of entry and keeps the nearest living one, telling its owner when that changes.
// With two or more enemies listed the nearest is sought again every checkDelay seconds; with
// fewer only on entry, exit and death.
class EnemyDetector : public Engine::Component {
  public:
    static constexpr const char* ENEMY_TAG = "Enemy";

    float checkDelay = 1.0f;

    Engine::SphereCollider* DetectorCollider() const { return detectorCollider.Get(); }
    const std::vector<Engine::Ref<BaseEnemyBehavior>>& DetectedEnemies() const {
        return detectedEnemies;
    }
    int DetectedEnemiesCount() const { return detectedEnemiesCount; }
    BaseEnemyBehavior* ClosestEnemy() const { return closestEnemy.Get(); }
    // The sphere's radius: the hero's range.
    float DetectorRadius() const;

    // Stores the owner, takes the sphere on this object and starts with an empty list.
    void Initialise(IEnemyDetector* owner);
    void SetRadius(float radius);
    // The level flow's death report: the enemy leaves the list.
    void OnEnemyDied(BaseEnemyBehavior* enemy);
    void UpdateClosestEnemy();
    // Lists a living enemy within the radius that is not listed yet, then seeks the nearest.
    void TryAddClosestEnemy(BaseEnemyBehavior* enemy);
    // Empty list, no nearest enemy; the owner is not told.
    void Reload();
    // The nearest enemy followed by `count` entries drawn from the list with replacement:
    // count + 1 entries in all. With an empty list every entry is the nearest enemy (none when
    // there is none), so a caller indexing up to `count` never reads past the end.
    std::vector<BaseEnemyBehavior*> GetRandomTargets(int count) const;
    // The same into `targets` (cleared first; its storage is reused).
    void GetRandomTargets(int count, std::vector<BaseEnemyBehavior*>& targets) const;

  protected:
    void OnFrame() override;
    void OnTriggerEntered(Engine::Collider& other) override;
    void OnTriggerLeft(Engine::Collider& other) override;

  private:
    void RemoveEnemy(BaseEnemyBehavior* enemy);
    void TellOwner(BaseEnemyBehavior* enemy);
    bool IsListed(const BaseEnemyBehavior* enemy) const;
    void Append(BaseEnemyBehavior* enemy);

    Engine::Ref<Engine::SphereCollider> detectorCollider;
    int detectedEnemiesCount = 0;
    std::vector<Engine::Ref<BaseEnemyBehavior>> detectedEnemies;
    Engine::Ref<BaseEnemyBehavior> closestEnemy;
    float nextClosestCheckTime = 0.0f;
    IEnemyDetector* enemyDetector = nullptr;
    // The owner's life: a destroyed owner is never told.
    Engine::LifeToken ownerLife;
};

}  // namespace Korvex::Combat
