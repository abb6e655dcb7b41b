/*
 * Stores 64-bit keys in one flat table, each at its hashed home or in the first free cell after
 * it, wrapping at the end. A search walks from home to the key or an empty cell, so Insert must
 * leave empty cells and Erase must close gaps.
 */
#include "engine/physics/PairSet.h"

#include <algorithm>

namespace Engine {

size_t PairSet::Home(uint64_t key) const {
    key ^= key >> 33;
    key *= 0xff51afd7ed558ccdULL;
    key ^= key >> 33;
    return static_cast<size_t>(key) & mask_;
}

void PairSet::Clear() {
    if (size_ > 0) {
        std::fill(keys_.begin(), keys_.end(), kEmpty);
        size_ = 0;
    }
}

void PairSet::Grow() {
    std::vector<uint64_t> old;
    old.swap(keys_);
    const size_t capacity = old.empty() ? 64 : old.size() * 2;
    keys_.assign(capacity, kEmpty);
    // The capacity is a power of two, so this mask keeps an index in range: 64 cells give 63.
    mask_ = capacity - 1;
    size_ = 0;
    for (uint64_t k : old) {
        if (k != kEmpty) {
            Insert(k);
        }
    }
}

bool PairSet::Insert(uint64_t key) {
    // At most half full keeps the probe runs short.
    if ((size_ + 1) * 2 > keys_.size()) {
        Grow();
    }
    for (size_t i = Home(key);; i = (i + 1) & mask_) {
        if (keys_[i] == key) {
            return false;
        }
        if (keys_[i] == kEmpty) {
            keys_[i] = key;
            ++size_;
            return true;
        }
    }
}

bool PairSet::Contains(uint64_t key) const {
    // Also covers a table without storage, which has no cell to probe.
    if (size_ == 0) {
        return false;
    }
    for (size_t i = Home(key);; i = (i + 1) & mask_) {
        if (keys_[i] == key) {
            return true;
        }
        if (keys_[i] == kEmpty) {
            return false;
        }
    }
}

bool PairSet::Erase(uint64_t key) {
    if (size_ == 0) {
        return false;
    }
    size_t i = Home(key);
    while (keys_[i] != key) {
        if (keys_[i] == kEmpty) {
            return false;
        }
        i = (i + 1) & mask_;
    }
    keys_[i] = kEmpty;
    --size_;
    // Pull later entries of the run back so that no lookup stops early at the hole.
    for (size_t j = (i + 1) & mask_; keys_[j] != kEmpty; j = (j + 1) & mask_) {
        const size_t home = Home(keys_[j]);
        // With the hole at 5, an entry at 7 stays if its home is 6 or 7 and moves back if it is 4
        // or 5; the second form handles a run that wraps.
        const bool stays = i <= j ? (home > i && home <= j) : (home > i || home <= j);
        if (!stays) {
            keys_[i] = keys_[j];
            keys_[j] = kEmpty;
            i = j;
        }
    }
    return true;
}

}  // namespace Engine
