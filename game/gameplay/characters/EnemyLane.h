#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class World;
}

namespace Korvex::Combat {

class BaseEnemyBehavior;
class EnemyDetector;

// The heroes' sensors' shared index of the enemies inside any of their ranges, kept sorted
// along the lane (z). Once a frame it re-reads their positions, restores the order (they move
// little between frames, so an insertion sort does it in about one pass) and lets every sensor
// whose seek is due (EnemyDetector::OnLaneFrame) find its nearest enemy by walking outward from
// its own z, so a sensor with a thousand enemies in range looks at a handful of them. Which sensors
// list an enemy is a bit per sensor on the enemy's entry. Entries hold the enemy's current life: a
// pooled enemy gone back to its pool is never found again, even before its leave arrives. Nothing
// is allocated once the storage has grown to the crowd.
class EnemyLane : public Engine::Component {
  public:
    // At most this many sensors share one lane (a base has far fewer heroes).
    static constexpr int MAX_SENSORS = 64;

    // The world's lane, made on first use.
    static EnemyLane& For(Engine::World& world);

    // A bit for the sensor, -1 when every bit is taken.
    int Join(EnemyDetector& sensor);
    void Leave(int bit);

    bool Holds(int bit, const BaseEnemyBehavior& enemy) const;
    // Marks the enemy as listed by the sensor; false when it already was.
    bool Add(int bit, BaseEnemyBehavior& enemy);
    // The sensor no longer lists it (a destroyed or pooled enemy too: it is matched by
    // address, its entry's life aside).
    void Remove(int bit, const BaseEnemyBehavior& enemy);
    // The living enemy of the sensor's that is nearest to `from` by the positions of the last
    // Refresh (the one marked first of two at one distance), or none.
    BaseEnemyBehavior* Nearest(int bit, glm::vec3 from) const;
    // Re-reads the positions, drops the entries no sensor lists and restores the order.
    void Refresh();

    size_t EntryCount() const { return entries_.size(); }

  protected:
    void OnFrame() override;
    void OnDestroyed() override;

  private:
    struct Entry {
        float z = 0.0f;
        glm::vec3 position{0.0f};
        uint64_t sensors = 0;
        // When each sensor marked it, for the tie between two at one distance.
        uint64_t addedAt = 0;
        const BaseEnemyBehavior* address = nullptr;
        Engine::Ref<BaseEnemyBehavior> enemy;  // this life only
    };

    int Find(const BaseEnemyBehavior& enemy) const;
    void Place(size_t index);

    std::vector<Entry> entries_;
    std::vector<Engine::Ref<EnemyDetector>> sensors_;  // by bit
    std::vector<int> counts_;                          // by bit: the entries it marks
    uint64_t nextMark_ = 0;
};

}  // namespace Korvex::Combat
