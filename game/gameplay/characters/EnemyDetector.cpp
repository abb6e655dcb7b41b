#include "game/gameplay/characters/EnemyDetector.h"

#include <limits>

#include <glm/geometric.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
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
    ownerLife = owner ? owner->Life() : nullptr;
    detectorCollider = Object().GetComponent<Engine::SphereCollider>();
    detectedEnemies.clear();
    detectedEnemiesCount = 0;
}

void EnemyDetector::SetRadius(float radius) {
    if (detectorCollider) {
        detectorCollider->SetRadius(radius);
    }
}

bool EnemyDetector::IsListed(const BaseEnemyBehavior* enemy) const {
    for (const auto& entry : detectedEnemies) {
        if (entry == enemy) {
            return true;
        }
    }
    return false;
}

void EnemyDetector::Append(BaseEnemyBehavior* enemy) {
    detectedEnemies.emplace_back(enemy);
    detectedEnemiesCount += 1;
    UpdateClosestEnemy();
}

void EnemyDetector::OnTriggerEntered(Engine::Collider& other) {
    BaseEnemyBehavior* enemy = EnemyOf(other);
    // A dying enemy is still inside the sphere after the death report took it off the list:
    // it must not come back.
    if (!enemy || enemy->IsDead() || IsListed(enemy)) {
        return;
    }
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
    // A destroyed entry reads as none, so a report of a destroyed enemy removes it too.
    for (size_t i = 0; i < detectedEnemies.size(); ++i) {
        if (detectedEnemies[i] == enemy) {
            detectedEnemies.erase(detectedEnemies.begin() + static_cast<std::ptrdiff_t>(i));
            detectedEnemiesCount -= 1;
            UpdateClosestEnemy();
            return;
        }
    }
}

void EnemyDetector::OnFrame() {
    if (detectedEnemiesCount < 2) {
        return;
    }
    const float now = Engine::Clock::Time();
    if (now > nextClosestCheckTime) {
        nextClosestCheckTime = now + checkDelay;
        UpdateClosestEnemy();
    }
}

void EnemyDetector::TellOwner(BaseEnemyBehavior* enemy) {
    if (enemyDetector && ownerLife && ownerLife->alive) {
        enemyDetector->OnCloseEnemyChanged(enemy);
    }
}

void EnemyDetector::UpdateClosestEnemy() {
    if (detectedEnemiesCount == 0) {
        if (closestEnemy) {
            TellOwner(nullptr);
        }
        closestEnemy = nullptr;
        return;
    }
    const glm::vec3 own = GetTransform().Position();
    BaseEnemyBehavior* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (int i = 0; i < detectedEnemiesCount && i < static_cast<int>(detectedEnemies.size()); ++i) {
        BaseEnemyBehavior* entry = detectedEnemies[static_cast<size_t>(i)].Get();
        if (!entry || entry->Object().IsDestroyed() || entry->IsDead()) {
            continue;
        }
        const glm::vec3 d = entry->GetTransform().Position() - own;
        const float distance = glm::dot(d, d);
        // Strictly smaller: of two at the same distance the earlier entry stays.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = entry;
        }
    }
    if (closestEnemy.Get() != best) {
        TellOwner(best);
    }
    closestEnemy = best;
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
    const float distance =
        glm::distance(enemy->GetTransform().Position(), GetTransform().Position());
    if (distance <= DetectorRadius()) {
        Append(enemy);
    }
}

void EnemyDetector::Reload() {
    detectedEnemies.clear();
    detectedEnemiesCount = 0;
    closestEnemy = nullptr;
}

std::vector<BaseEnemyBehavior*> EnemyDetector::GetRandomTargets(int count) const {
    std::vector<BaseEnemyBehavior*> targets;
    GetRandomTargets(count, targets);
    return targets;
}

void EnemyDetector::GetRandomTargets(int count, std::vector<BaseEnemyBehavior*>& targets) const {
    targets.clear();
    BaseEnemyBehavior* closest = closestEnemy.Get();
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
