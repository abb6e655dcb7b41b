#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

// Finds the pairs of boxes that overlap and whose groups may pair, in time close to the number
// of boxes plus the number of pairs, whatever the layout: spread along the lane, packed at the
// base where every box shares one z, or stacked in a column.
//
// Sort and sweep, per group: the boxes are kept sorted by group and then along the axis on
// which their centres spread the most, and each pair of groups that may pair is swept on its
// own. A group never meets a group it does not pair with, so a pile of zombies that ignore each
// other costs nothing among themselves, and the sweep axis follows the crowd (along the lane
// while it walks, across it once it piles up at the base). The order carries over from pass to
// pass, so sorting costs little more than one walk over the list.
//
// Chosen by measurement over a uniform grid keyed by cell and group, which gave the same pairs
// but cost about twice as much along a spread lane and no less in a pile (bench/).
class BroadPhase {
  public:
    static constexpr int kGroups = 64;

    struct Box {
        float minX, minY, minZ, maxX, maxY, maxZ;
        uint32_t id;    // the caller's number for the box, small and unique within one pass
        uint8_t group;  // below kGroups
    };
    struct Pair {
        uint32_t a, b;  // the boxes' ids, a < b
    };

    // `partners[g]` has bit h set when group g pairs with group h (it must be symmetric).
    // The pairs of boxes that overlap (touching counts) go into `pairs`, which is cleared
    // first; every pair comes once. Allocates nothing once its buffers have grown.
    void Find(const std::vector<Box>& boxes, const uint64_t (&partners)[kGroups],
              std::vector<Pair>& pairs);

    // The axis swept in the last pass: 0 x, 1 y, 2 z.
    int Axis() const { return axis_; }

  private:
    struct Entry {
        float lo, hi;  // the box along the sweep axis
        uint32_t box;  // its position in this pass's list
        uint32_t id;
        uint8_t group;
    };
    void ChooseAxis(const std::vector<Box>& boxes);
    void Refresh(const std::vector<Box>& boxes);
    void Sort();
    void SweepGroup(size_t begin, size_t end, const std::vector<Box>& boxes,
                    std::vector<Pair>& pairs) const;
    void SweepGroups(size_t beginA, size_t endA, size_t beginB, size_t endB,
                     const std::vector<Box>& boxes, std::vector<Pair>& pairs) const;

    int axis_ = 2;
    uint32_t pass_ = 0;
    std::vector<Entry> order_;      // by group, then by lo; carried over between passes
    std::vector<uint32_t> boxOf_;   // per id: its position in this pass's list
    std::vector<uint32_t> seenIn_;  // per id: the pass it was last given in
    std::vector<uint32_t> keptIn_;  // per id: the pass its entry was carried over in
    size_t groupBegin_[kGroups + 1] = {};
};

}  // namespace Engine
