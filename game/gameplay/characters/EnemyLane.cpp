/*
 * Keeps one z-sorted array of enemies for all sensors, with a 64-bit mask on each entry saying
 * which sensors list it. Sensors Join for a bit, then Add and Remove set and clear it, and counts_
 * tracks how many entries carry each bit. OnFrame refreshes positions and order first and only
 * then lets the sensors seek, so they all judge by the same reading. Each enemy carries its own
 * index in laneEntry, which makes lookups direct; whatever moves entries has to write it back.
 */
#include "game/gameplay/characters/EnemyLane.h"

#include <algorithm>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/gameplay/characters/EnemyDetector.h"
#include "game/gameplay/enemy/BaseEnemyBehavior.h"

namespace Korvex::Combat {

namespace {

uint64_t BitOf(int bit) {
    // The shift is done in 64 bits so that bits 32 to 63 work; bit 3 gives 8. Callers rule out
    // negative bits first, as such a shift is undefined.
    return uint64_t{1} << static_cast<unsigned>(bit);
}

}  // namespace

EnemyLane& EnemyLane::For(Engine::World& world) {
    if (EnemyLane* lane = world.FindFirst<EnemyLane>(true)) {
        return *lane;
    }
    return world.CreateObject("[ENEMY LANE]").AddComponent<EnemyLane>();
}

int EnemyLane::Join(EnemyDetector& sensor) {
    // Reuse a released slot before growing; Leave has already set its count to zero.
    for (size_t bit = 0; bit < sensors_.size(); ++bit) {
        if (!sensors_[bit]) {
            sensors_[bit] = &sensor;
            return static_cast<int>(bit);
        }
    }
    if (sensors_.size() >= MAX_SENSORS) {
        Engine::Log::Error("enemy lane: more than " + std::to_string(MAX_SENSORS) +
                           " hero sensors at once; the sensor of '" + sensor.Object().Name() +
                           "' sees no enemy");
        return -1;
    }
    sensors_.emplace_back(&sensor);
    // Grows in step with sensors_, since both are indexed by bit.
    counts_.push_back(0);
    return static_cast<int>(sensors_.size() - 1);
}

void EnemyLane::Leave(int bit) {
    if (bit < 0 || bit >= static_cast<int>(sensors_.size())) {
        return;
    }
    // The marks must go before the slot is released, or the next sensor given this bit would
    // inherit these enemies. The slot itself stays, so the other sensors' bits keep their meaning.
    const uint64_t mask = ~BitOf(bit);
    for (Entry& entry : entries_) {
        entry.sensors &= mask;
    }
    sensors_[static_cast<size_t>(bit)] = nullptr;
    counts_[static_cast<size_t>(bit)] = 0;
}

int EnemyLane::Find(const BaseEnemyBehavior& enemy) const {
    // laneEntry is only a hint: the address check rejects an index that is out of date or was
    // never set for this lane, so no search is needed.
    const int index = enemy.laneEntry;
    if (index >= 0 && index < static_cast<int>(entries_.size()) &&
        entries_[static_cast<size_t>(index)].address == &enemy) {
        return index;
    }
    return -1;
}

bool EnemyLane::Holds(int bit, const BaseEnemyBehavior& enemy) const {
    const int index = Find(enemy);
    if (bit < 0 || index < 0) {
        return false;
    }
    const Entry& entry = entries_[static_cast<size_t>(index)];
    // The life is compared as well, so a reused enemy does not count as listed through its old
    // entry.
    return (entry.sensors & BitOf(bit)) != 0 && entry.enemy == &enemy;
}

bool EnemyLane::Add(int bit, BaseEnemyBehavior& enemy) {
    if (bit < 0 || bit >= static_cast<int>(sensors_.size())) {
        return false;
    }
    int index = Find(enemy);
    if (index >= 0 && !(entries_[static_cast<size_t>(index)].enemy == &enemy)) {
        // The entry of an earlier life: it goes with the next refresh, unmarked.
        Entry& old = entries_[static_cast<size_t>(index)];
        for (size_t b = 0; b < counts_.size(); ++b) {
            if (old.sensors & BitOf(static_cast<int>(b))) {
                // Nearest uses counts_ as the number of marked entries left to meet, so each
                // sensor that listed the old life loses one.
                counts_[b] -= 1;
            }
        }
        // With no marks left, Refresh drops the entry without lowering the counts again; with no
        // address, Find cannot match it.
        old.sensors = 0;
        old.address = nullptr;
        index = -1;
    }
    if (index < 0) {
        Entry entry;
        entry.position = enemy.GetTransform().Position();
        entry.z = entry.position.z;
        entry.address = &enemy;
        entry.enemy = Engine::LifeRef(&enemy);
        // Marks only grow, so the lower one is the earlier entry. It is set once, when the entry
        // is made, and shared by all sensors that list the enemy.
        entry.addedAt = nextMark_++;
        entries_.push_back(std::move(entry));
        index = static_cast<int>(entries_.size() - 1);
        enemy.laneEntry = index;
        Place(static_cast<size_t>(index));
        // Place may have moved the entry, so its index is read back from the enemy. With z values
        // 1, 4, 6 and a new 3, it goes from index 3 to 1.
        index = enemy.laneEntry;
    }
    Entry& entry = entries_[static_cast<size_t>(index)];
    if (entry.sensors & BitOf(bit)) {
        return false;
    }
    entry.sensors |= BitOf(bit);
    counts_[static_cast<size_t>(bit)] += 1;
    return true;
}

void EnemyLane::Remove(int bit, const BaseEnemyBehavior& enemy) {
    const int index = Find(enemy);
    if (bit < 0 || index < 0) {
        return;
    }
    Entry& entry = entries_[static_cast<size_t>(index)];
    if (entry.sensors & BitOf(bit)) {
        entry.sensors &= ~BitOf(bit);
        counts_[static_cast<size_t>(bit)] -= 1;
    }
}

// Moves the entry at `index` down to its place by z; the entries before it are in order.
void EnemyLane::Place(size_t index) {
    size_t i = index;
    while (i > 0 && entries_[i - 1].z > entries_[i].z) {
        std::swap(entries_[i - 1], entries_[i]);
        // An entry whose life has ended has no enemy to update; it keeps its place until the next
        // Refresh.
        if (BaseEnemyBehavior* moved = entries_[i].enemy.Get()) {
            moved->laneEntry = static_cast<int>(i);
        }
        --i;
    }
    if (BaseEnemyBehavior* placed = entries_[i].enemy.Get()) {
        placed->laneEntry = static_cast<int>(i);
    }
}

void EnemyLane::Refresh() {
    // Drop what no sensor lists and what has gone back to its pool, keeping the order.
    size_t kept = 0;
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = entries_[i];
        // An unmarked entry counts as gone even if its enemy is alive; entering a range again
        // makes a new one.
        BaseEnemyBehavior* enemy = entry.sensors != 0 ? entry.enemy.Get() : nullptr;
        if (!enemy) {
            for (size_t b = 0; b < counts_.size(); ++b) {
                if (entry.sensors & BitOf(static_cast<int>(b))) {
                    // An enemy whose life ended without a Remove still holds marks here, so the
                    // counts are put right before the entry goes.
                    counts_[b] -= 1;
                }
            }
            continue;
        }
        entry.position = enemy->GetTransform().Position();
        entry.z = entry.position.z;
        if (kept != i) {
            // Survivors slide down over the gaps: if the second of three is dropped, the third
            // moves to index 1 and kept ends at 2. The check above avoids moving an entry onto
            // itself.
            entries_[kept] = std::move(entry);
        }
        ++kept;
    }
    entries_.resize(kept);
    // Walkers move a little each frame: the order is nearly right already.
    for (size_t i = 1; i < entries_.size(); ++i) {
        if (entries_[i - 1].z > entries_[i].z) {
            // Lift the entry out, shift the larger ones up by one and drop it into the gap. Equal
            // z values are not swapped, so their order is kept.
            Entry moving = std::move(entries_[i]);
            size_t j = i;
            while (j > 0 && entries_[j - 1].z > moving.z) {
                entries_[j] = std::move(entries_[j - 1]);
                --j;
            }
            entries_[j] = std::move(moving);
        }
    }
    for (size_t i = 0; i < entries_.size(); ++i) {
        // Indices are written once, after the order is final. Each entry left has a live enemy, as
        // the first loop dropped the rest, so the pointer needs no check.
        entries_[i].enemy.Get()->laneEntry = static_cast<int>(i);
    }
}

BaseEnemyBehavior* EnemyLane::Nearest(int bit, glm::vec3 from) const {
    if (bit < 0 || bit >= static_cast<int>(counts_.size()) ||
        counts_[static_cast<size_t>(bit)] <= 0) {
        return nullptr;
    }
    const uint64_t mask = BitOf(bit);
    // Counts down the marked entries still to be met, so the walk ends at the last one instead of
    // running to both ends of the lane.
    int members = counts_[static_cast<size_t>(bit)];
    // The first entry with z not below the sensor's own; the walk spreads out from there, taking
    // the side with the smaller gap in z each time.
    const auto start = std::lower_bound(entries_.begin(), entries_.end(), from.z,
                                        [](const Entry& e, float z) { return e.z < z; });
    auto above = start;  // the next to look at upward
    auto below = start;  // one past the next to look at downward
    BaseEnemyBehavior* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    uint64_t bestMark = 0;
    while (members > 0) {
        const bool canUp = above != entries_.end();
        const bool canDown = below != entries_.begin();
        if (!canUp && !canDown) {
            break;
        }
        // A side that has run out gets the largest gap, so the other side is chosen.
        const float upGap = canUp ? above->z - from.z : std::numeric_limits<float>::max();
        const float downGap = canDown ? from.z - (below - 1)->z : std::numeric_limits<float>::max();
        const bool up = upGap <= downGap;
        const float gap = up ? upGap : downGap;
        // Everything further along the lane is at least this far away.
        if (best && gap * gap > bestDistance) {
            break;
        }
        const Entry& entry = up ? *above++ : *--below;
        if ((entry.sensors & mask) == 0) {
            continue;
        }
        // Lowered before the life check, because counts_ includes dead enemies that are still
        // marked.
        --members;
        BaseEnemyBehavior* enemy = entry.enemy.Get();
        if (!enemy || enemy->IsDead()) {
            continue;
        }
        const glm::vec3 d = entry.position - from;
        const float distance = glm::dot(d, d);
        // The walk meets entries by z, not by age, so a tie has to be settled by the mark.
        if (distance < bestDistance || (distance == bestDistance && entry.addedAt < bestMark)) {
            best = enemy;
            bestDistance = distance;
            bestMark = entry.addedAt;
        }
    }
    return best;
}

void EnemyLane::OnFrame() {
    Refresh();
    for (const auto& sensor : sensors_) {
        if (EnemyDetector* detector = sensor.Get()) {
            detector->OnLaneFrame();
        }
    }
}

// Once the arrays are empty, a Leave or Add that arrives with an old bit fails its range check and
// does nothing.
void EnemyLane::OnDestroyed() {
    entries_.clear();
    sensors_.clear();
    counts_.clear();
}

}  // namespace Korvex::Combat
