/*
 * Finds overlapping boxes by sorting them along one axis and sweeping the sorted list. Each pass
 * picks the axis, refreshes last pass's entries, sorts them and marks where each group begins,
 * then sweeps the pairs of groups that may meet. The steps must run in that order, since each uses
 * what the one before left in the members. The sweeps compare one axis only; the full test on
 * three axes decides what is reported.
 */
#include "engine/physics/BroadPhase.h"

#include <algorithm>
#include <bit>

namespace Engine {

namespace {

bool Overlap(const BroadPhase::Box& a, const BroadPhase::Box& b) {
    return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY &&
           a.minZ <= b.maxZ && b.minZ <= a.maxZ;
}

void Report(const BroadPhase::Box& a, const BroadPhase::Box& b,
            std::vector<BroadPhase::Pair>& pairs) {
    if (Overlap(a, b)) {
        pairs.push_back(a.id < b.id ? BroadPhase::Pair{a.id, b.id} : BroadPhase::Pair{b.id, a.id});
    }
}

float Lo(const BroadPhase::Box& b, int axis) {
    return axis == 0 ? b.minX : axis == 1 ? b.minY : b.minZ;
}

float Hi(const BroadPhase::Box& b, int axis) {
    return axis == 0 ? b.maxX : axis == 1 ? b.maxY : b.maxZ;
}

}  // namespace

void BroadPhase::ChooseAxis(const std::vector<Box>& boxes) {
    const size_t n = boxes.size();
    if (n < 2) {
        return;
    }
    double sum[3] = {0, 0, 0};
    double squares[3] = {0, 0, 0};
    for (const Box& b : boxes) {
        const double c[3] = {0.5 * (double{b.minX} + b.maxX), 0.5 * (double{b.minY} + b.maxY),
                             0.5 * (double{b.minZ} + b.maxZ)};
        for (int a = 0; a < 3; ++a) {
            sum[a] += c[a];
            squares[a] += c[a] * c[a];
        }
    }
    double spread[3];
    for (int a = 0; a < 3; ++a) {
        const double mean = sum[a] / static_cast<double>(n);
        // Variance as the mean of the squares less the square of the mean: centres 0 and 10 give
        // 50 - 25 = 25. Another axis must then exceed 50 to take over.
        spread[a] = squares[a] / static_cast<double>(n) - mean * mean;
    }
    const int best = static_cast<int>(std::max_element(spread, spread + 3) - spread);
    // Only a clear change moves the axis: each move costs a full sort.
    if (spread[best] > 2.0 * spread[axis_]) {
        axis_ = best;
    }
}

// Brings last pass's entries up to date without disturbing their order, which is what keeps the
// list nearly sorted. Entries whose id is absent now are dropped, and new ids go to the end. The
// per-id arrays grow to the largest id, so ids should stay small.
void BroadPhase::Refresh(const std::vector<Box>& boxes) {
    for (uint32_t i = 0; i < boxes.size(); ++i) {
        const uint32_t id = boxes[i].id;
        if (id >= boxOf_.size()) {
            boxOf_.resize(id + 1, 0);
            seenIn_.resize(id + 1, 0);
            keptIn_.resize(id + 1, 0);
        }
        boxOf_[id] = i;
        seenIn_[id] = pass_;
    }
    auto fill = [&](Entry& e, uint32_t box) {
        const Box& b = boxes[box];
        e.lo = Lo(b, axis_);
        e.hi = Hi(b, axis_);
        e.box = box;
        e.id = b.id;
        e.group = b.group;
    };
    size_t kept = 0;
    // Compacts in place: `kept` never passes the entry being read, and each entry is copied out
    // before its slot can be overwritten.
    for (Entry e : order_) {
        if (e.id < seenIn_.size() && seenIn_[e.id] == pass_ && keptIn_[e.id] != pass_) {
            keptIn_[e.id] = pass_;
            fill(e, boxOf_[e.id]);
            order_[kept++] = e;
        }
    }
    order_.resize(kept);
    for (uint32_t i = 0; i < boxes.size(); ++i) {
        if (keptIn_[boxes[i].id] != pass_) {
            keptIn_[boxes[i].id] = pass_;
            fill(order_.emplace_back(), i);
        }
    }
}

// Ties fall back to the id, so distinct ids have one possible order and both sorting methods end
// with the same list.
void BroadPhase::Sort() {
    auto before = [](const Entry& a, const Entry& b) {
        return a.group < b.group ||
               (a.group == b.group && (a.lo < b.lo || (a.lo == b.lo && a.id < b.id)));
    };
    // From pass to pass the list is nearly sorted, so an insertion sort costs little; after a
    // big change (a scene built at once, a new axis) it gives way to a full sort.
    const size_t n = order_.size();
    // For 100 entries the limit is 1056 moves.
    const size_t budget = 8 * n + 256;
    size_t moves = 0;
    for (size_t i = 1; i < n; ++i) {
        const Entry e = order_[i];
        size_t j = i;
        while (j > 0 && before(e, order_[j - 1])) {
            order_[j] = order_[j - 1];
            --j;
            ++moves;
        }
        order_[j] = e;
        // Checked only after `e` is back in the list, so the full sort starts with no entry lost
        // or doubled.
        if (moves > budget) {
            std::sort(order_.begin(), order_.end(), before);
            break;
        }
    }
    size_t k = 0;
    // Groups 0, 0, 2 give begins 0, 2, 2, 3 and then 3 to the end. An empty group has equal begin
    // and end, and the extra last slot closes the final group.
    for (int g = 0; g <= kGroups; ++g) {
        while (k < n && order_[k].group < g) {
            ++k;
        }
        groupBegin_[g] = k;
    }
}

void BroadPhase::SweepGroup(size_t begin, size_t end, const std::vector<Box>& boxes,
                            std::vector<Pair>& pairs) const {
    for (size_t i = begin; i < end; ++i) {
        const Entry& a = order_[i];
        // Entries in a group are sorted by `lo`, so the first one starting beyond `a.hi` ends the
        // search. Equality continues it, because touching counts.
        for (size_t j = i + 1; j < end && order_[j].lo <= a.hi; ++j) {
            Report(boxes[a.box], boxes[order_[j].box], pairs);
        }
    }
}

void BroadPhase::SweepGroups(size_t beginA, size_t endA, size_t beginB, size_t endB,
                             const std::vector<Box>& boxes, std::vector<Pair>& pairs) const {
    // Two sorted lists walked together: the entry that starts first meets every entry of the
    // other list that starts before it ends, and is then done with.
    size_t i = beginA;
    size_t j = beginB;
    while (i < endA && j < endB) {
        // With A at [0,5] and [6,7] and B at [1,2] and [4,8], the first A meets both Bs, the first
        // B meets nothing, and the second B meets the second A. A finished entry is not visited
        // again, so no pair repeats.
        if (order_[i].lo <= order_[j].lo) {
            const Entry& a = order_[i++];
            for (size_t k = j; k < endB && order_[k].lo <= a.hi; ++k) {
                Report(boxes[a.box], boxes[order_[k].box], pairs);
            }
        } else {
            const Entry& b = order_[j++];
            for (size_t k = i; k < endA && order_[k].lo <= b.hi; ++k) {
                Report(boxes[order_[k].box], boxes[b.box], pairs);
            }
        }
    }
}

void BroadPhase::Find(const std::vector<Box>& boxes, const uint64_t (&partners)[kGroups],
                      std::vector<Pair>& pairs) {
    pairs.clear();
    // Stamp 0 means never seen, so a pass must not be numbered 0.
    if (++pass_ == 0) {  // the stamps wrapped: start them over
        std::fill(seenIn_.begin(), seenIn_.end(), 0);
        std::fill(keptIn_.begin(), keptIn_.end(), 0);
        pass_ = 1;
    }
    ChooseAxis(boxes);
    Refresh(boxes);
    Sort();
    uint64_t present = 0;
    for (int g = 0; g < kGroups; ++g) {
        if (groupBegin_[g + 1] > groupBegin_[g]) {
            present |= uint64_t{1} << g;
        }
    }
    for (uint64_t left = present; left;) {
        const int g = std::countr_zero(left);
        // Takes the lowest set bit, and the next line clears it: 0110 gives group 1 and leaves
        // 0100.
        left &= left - 1;
        // Each pair of groups once: this group with itself and the ones after it.
        uint64_t others = partners[g] & present & ~((uint64_t{1} << g) - 1);
        // For g = 2 the mask keeps bits 2 and up. A pair is looked up only from its lower group,
        // hence the need for symmetric partners.
        while (others) {
            const int h = std::countr_zero(others);
            others &= others - 1;
            if (h == g) {
                SweepGroup(groupBegin_[g], groupBegin_[g + 1], boxes, pairs);
            } else {
                SweepGroups(groupBegin_[g], groupBegin_[g + 1], groupBegin_[h], groupBegin_[h + 1],
                            boxes, pairs);
            }
        }
    }
}

}  // namespace Engine
