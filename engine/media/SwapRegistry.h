#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

// A list of enabled components that each remember their slot, so that adding and removing cost
// constant time and a frame's walk over the list allocates nothing (room for 256 is kept ahead).
template <class T>
class SwapRegistry {
  public:
    using Slot = std::size_t T::*;
    static constexpr std::size_t kNone = SIZE_MAX;

    SwapRegistry() { items_.reserve(256); }

    void Add(T* item, Slot slot) {
        if (item->*slot == kNone) {
            item->*slot = items_.size();
            items_.push_back(item);
        }
    }
    // The last item moves into the freed slot.
    void Remove(T* item, Slot slot) {
        const std::size_t index = item->*slot;
        if (index == kNone) {
            return;
        }
        items_[index] = items_.back();
        items_[index]->*slot = index;
        items_.pop_back();
        item->*slot = kNone;
    }
    const std::vector<T*>& Items() const { return items_; }

  private:
    std::vector<T*> items_;
};

}  // namespace Engine
