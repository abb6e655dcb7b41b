/*
 * Turns trigger events into a list of enemies in range and one current target. Entries and exits
 * edit the local list and the matching marks in the shared lane, then set seekPending; the lane's
 * frame pass calls OnLaneFrame, which does the seek. SeekNearest is where the target is chosen and
 * the owner told, and only when the target differs from the stored one. Initialise has to run
 * first, as it supplies the owner, the sphere and the lane bit. Without a bit the same methods
 * work from the local list alone.
 */
#include "game/gameplay/characters/EnemyDetector.h"

#include <limits>

#include <glm/geometric.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/gameplay/characters/EnemyLane.h"
#include "game/gameplay/enemy/BaseEnemyBehavior.h"

namespace Korvex::Combat {

namespace {

BaseEnemyBehavior* EnemyOf(Engine::Collider& other) {
    Engine::SceneObject& object = other.Object();
    if (!object.CompareTag(EnemyDetector::ENEMY_TAG)) {
        return nullptr;
    }
    return other.OwnerAs<BaseEnemyBehavior>();
}

}  // namespace

float EnemyDetector::DetectorRadius() const {
    return detectorCollider ? detectorCollider->Radius() : 0.0f;
}

void EnemyDetector::Initialise(IEnemyDetector* owner) {
    enemyDetector = owner;
    // The owner is a raw pointer, so its life token is taken with it; TellOwner checks the token
    // before each call.
    ownerLife = owner ? owner->Life() : nullptr;
    detectorCollider = Object().GetComponent<Engine::SphereCollider>();
    // A repeated Initialise keeps the lane it already has, so the sensor does not take a second
    // bit; ClearList then wipes the old marks.
    if (!lane) {
        lane = &EnemyLane::For(Object().GetWorld());
        laneBit = lane->Join(*this);
    }
    ClearList();
}

void EnemyDetector::SetRadius(float radius) {
    if (detectorCollider) {
        detectorCollider->SetRadius(radius);
    }
}

void EnemyDetector::ClearList() {
    if (EnemyLane* shared = lane.Get(); shared && laneBit >= 0) {
        // Leave wipes this sensor's marks from all lane entries in one go. Join then takes the
        // lowest free slot, which can be a different bit: a sensor on bit 3 moves to 1 if 1 is
        // free. The slot just released guarantees there is one.
        shared->Leave(laneBit);
        laneBit = shared->Join(*this);
    }
    detectedEnemies.clear();
    detectedAddresses.clear();
    detectedEnemiesCount = 0;
}

bool EnemyDetector::IsListed(const BaseEnemyBehavior* enemy) const {
    if (EnemyLane* shared = lane.Get(); shared && laneBit >= 0) {
        return shared->Holds(laneBit, *enemy);
    }
    for (size_t i = 0; i < detectedAddresses.size(); ++i) {
        // Both must match: a pooled enemy can return at the same address in a new life, and the
        // old entry must not count as that one.
        if (detectedAddresses[i] == enemy && detectedEnemies[i] == enemy) {
            return true;
        }
    }
    return false;
}

void EnemyDetector::Append(BaseEnemyBehavior* enemy) {
    if (EnemyLane* shared = lane.Get(); shared && laneBit >= 0) {
        shared->Add(laneBit, *enemy);
    }
    // The two vectors and the count change together here and in RemoveEnemy; IsListed and the
    // removal rely on equal indices.
    detectedEnemies.push_back(Engine::LifeRef(enemy));
    detectedAddresses.push_back(enemy);
    detectedEnemiesCount += 1;
    seekPending = true;
}

void EnemyDetector::OnTriggerEntered(Engine::Collider& other) {
    BaseEnemyBehavior* enemy = EnemyOf(other);
    // A dying enemy is still inside the sphere after the death report took it off the list:
    // it must not come back.
    if (!enemy || enemy->IsDead() || IsListed(enemy)) {
        return;
    }
    // The lane's frame pass, later in this frame, weighs it against the others.
    Append(enemy);
}

void EnemyDetector::OnTriggerLeft(Engine::Collider& other) {
    if (BaseEnemyBehavior* enemy = EnemyOf(other)) {
        RemoveEnemy(enemy);
    }
}

void EnemyDetector::OnEnemyDied(BaseEnemyBehavior* enemy) {
    RemoveEnemy(enemy);
}

void EnemyDetector::RemoveEnemy(BaseEnemyBehavior* enemy) {
    if (!enemy) {
        return;
    }
    if (EnemyLane* shared = lane.Get(); shared && laneBit >= 0) {
        // Unmark in the lane before any seek below, because SeekNearest asks the lane and could
        // pick an enemy that has just walked out but is still alive.
        shared->Remove(laneBit, *enemy);
    }
    for (size_t i = 0; i < detectedAddresses.size(); ++i) {
        if (detectedAddresses[i] == enemy) {
            const auto at = static_cast<std::ptrdiff_t>(i);
            detectedEnemies.erase(detectedEnemies.begin() + at);
            detectedAddresses.erase(detectedAddresses.begin() + at);
            detectedEnemiesCount -= 1;
            break;
        }
    }
    // Losing the target cannot wait for the frame pass: the weapons would fire at it.
    if (closestAddress == enemy) {
        SeekNearest();
    } else {
        seekPending = true;
    }
}

void EnemyDetector::OnDestroyed() {
    if (EnemyLane* shared = lane.Get(); shared && laneBit >= 0) {
        shared->Leave(laneBit);
    }
    laneBit = -1;
}

void EnemyDetector::TellOwner(BaseEnemyBehavior* enemy) {
    if (enemyDetector && ownerLife && ownerLife->alive) {
        enemyDetector->OnCloseEnemyChanged(enemy);
    }
}

BaseEnemyBehavior* EnemyDetector::NearestListed() const {
    // The lane answers with the positions of its last refresh, while the fallback below reads the
    // transforms as they are now.
    if (EnemyLane* shared = lane.Get(); shared && laneBit >= 0) {
        return shared->Nearest(laneBit, GetTransform().Position());
    }
    // Without a lane (more sensors than it serves): the list itself, in order of entry.
    const glm::vec3 own = GetTransform().Position();
    BaseEnemyBehavior* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& entry : detectedEnemies) {
        BaseEnemyBehavior* enemy = entry.Get();
        if (!enemy || enemy->IsDead()) {
            continue;
        }
        const glm::vec3 d = enemy->GetTransform().Position() - own;
        // Squared distance is enough to compare and saves the root. The strict test below keeps
        // the earlier entry when two are equally far.
        const float distance = glm::dot(d, d);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = enemy;
        }
    }
    return best;
}

void EnemyDetector::OnLaneFrame() {
    // With two or more listed the nearest changes as they walk: looked at again every
    // checkDelay seconds besides the frame after each entry and exit.
    if (detectedEnemiesCount >= 2) {
        const float now = Engine::Clock::Time();
        if (now > nextClosestCheckTime) {
            // With checkDelay 1, a check at time 5.2 makes the next one due after 6.2.
            nextClosestCheckTime = now + checkDelay;
            seekPending = true;
        }
    }
    if (seekPending) {
        SeekNearest();
    }
}

void EnemyDetector::SeekNearest() {
    // Cleared on each seek, so one made right after a removal also spares the frame pass a second
    // one.
    seekPending = false;
    if (detectedEnemiesCount == 0) {
        if (closestEnemy) {
            TellOwner(nullptr);
        }
        closestEnemy = nullptr;
        closestAddress = nullptr;
        return;
    }
    BaseEnemyBehavior* best = NearestListed();
    // The owner is told before the new target is stored, so ClosestEnemy() read inside that call
    // still gives the previous one.
    if (closestEnemy.Get() != best) {
        TellOwner(best);
    }
    closestEnemy = Engine::LifeRef(best);
    closestAddress = best;
}

void EnemyDetector::UpdateClosestEnemy() {
    if (EnemyLane* shared = lane.Get()) {
        // Enemies may have moved since the frame pass, and SeekNearest alone would judge them by
        // the older positions.
        shared->Refresh();
    }
    SeekNearest();
}

void EnemyDetector::TryAddClosestEnemy(BaseEnemyBehavior* enemy) {
    if (!enemy) {
        return;
    }
    if (IsListed(enemy)) {
        UpdateClosestEnemy();
        return;
    }
    if (enemy->IsDead()) {
        return;
    }
    // Measured from the sensor's centre to the enemy's position, with the edge included: at radius
    // 5 an enemy at exactly 5 is listed. Without a collider the radius is 0, so only an enemy on
    // the very same spot passes.
    const float distance =
        glm::distance(enemy->GetTransform().Position(), GetTransform().Position());
    if (distance <= DetectorRadius()) {
        Append(enemy);
        UpdateClosestEnemy();
    }
}

void EnemyDetector::Reload() {
    // ClearList leaves the stored target alone, so the target is dropped separately here.
    ClearList();
    closestEnemy = nullptr;
    closestAddress = nullptr;
    seekPending = false;
}

std::vector<BaseEnemyBehavior*> EnemyDetector::GetRandomTargets(int count) const {
    std::vector<BaseEnemyBehavior*> targets;
    GetRandomTargets(count, targets);
    return targets;
}

void EnemyDetector::GetRandomTargets(int count, std::vector<BaseEnemyBehavior*>& targets) const {
    targets.clear();
    BaseEnemyBehavior* closest = closestEnemy.Get();
    // The first slot is filled even when there is no target, so it can be null. A count of 3 gives
    // the target plus three draws; a draw can repeat an enemy or be null where the listed life has
    // ended.
    targets.push_back(closest);
    const int listed = static_cast<int>(detectedEnemies.size());
    for (int i = 0; i < count; ++i) {
        targets.push_back(
            listed > 0
                ? detectedEnemies[static_cast<size_t>(Engine::Random::Range(0, listed))].Get()
                : closest);
    }
}

}  // namespace Korvex::Combat
