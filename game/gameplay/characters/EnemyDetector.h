#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/SphereCollider.h"
#include "game/gameplay/characters/IEnemyDetector.h"

namespace Korvex::Combat {

class BaseEnemyBehavior;

class EnemyLane;

// A hero's range sensor: a trigger sphere on a child of the hero that lists the enemies inside
// it in order of entry and keeps the nearest living one, telling its owner when that changes.
// The world's EnemyLane seeks the nearest for every sensor at once in its frame pass: in the
// frame after an entry or an exit, and every checkDelay seconds while two or more are listed
// (they overtake one another). Losing the current one (it leaves or dies) seeks again at once,
// so a dead or pooled enemy is never kept as the target. Entries hold the enemy's current
// life only.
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
    // Re-reads where the listed enemies are and takes the nearest now.
    void UpdateClosestEnemy();
    // Takes the nearest by the lane's last reading.
    void SeekNearest();
    // The lane's frame pass: seeks when the list changed since, or when the check is due.
    void OnLaneFrame();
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
    void OnDestroyed() override;
    void OnTriggerEntered(Engine::Collider& other) override;
    void OnTriggerLeft(Engine::Collider& other) override;

  private:
    void RemoveEnemy(BaseEnemyBehavior* enemy);
    void TellOwner(BaseEnemyBehavior* enemy);
    bool IsListed(const BaseEnemyBehavior* enemy) const;
    void Append(BaseEnemyBehavior* enemy);
    void ClearList();
    BaseEnemyBehavior* NearestListed() const;

    Engine::Ref<Engine::SphereCollider> detectorCollider;
    int detectedEnemiesCount = 0;
    std::vector<Engine::Ref<BaseEnemyBehavior>> detectedEnemies;
    // The entries' addresses, in step with the list: a leave or death report matches by
    // address even when the entry's life has already ended.
    std::vector<const BaseEnemyBehavior*> detectedAddresses;
    Engine::Ref<BaseEnemyBehavior> closestEnemy;
    const BaseEnemyBehavior* closestAddress = nullptr;
    float nextClosestCheckTime = 0.0f;
    // The list changed since the last seek.
    bool seekPending = false;
    Engine::Ref<EnemyLane> lane;
    int laneBit = -1;
    IEnemyDetector* enemyDetector = nullptr;
    // The owner's life: a destroyed owner is never told.
    Engine::LifeToken ownerLife;
};

}  // namespace Korvex::Combat
