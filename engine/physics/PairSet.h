#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

// A set of collider pairs (two slot numbers packed in one key), open addressing with linear
// probing. It grows while the scene warms up and then keeps its storage, so the contact pass
// allocates nothing.
class PairSet {
  public:
    static uint64_t Key(uint32_t a, uint32_t b) {
        return a < b ? (uint64_t{a} << 32) | b : (uint64_t{b} << 32) | a;
    }
    static uint32_t First(uint64_t key) { return static_cast<uint32_t>(key >> 32); }
    static uint32_t Second(uint64_t key) { return static_cast<uint32_t>(key); }

    // Empties the set, keeping its storage.
    void Clear();
    // True when the key was not there yet.
    bool Insert(uint64_t key);
    bool Contains(uint64_t key) const;
    bool Erase(uint64_t key);
    size_t Size() const { return size_; }

    template <class F>
    void ForEach(F&& f) const {
        for (uint64_t k : keys_) {
            if (k != kEmpty) {
                f(k);
            }
        }
    }

  private:
    static constexpr uint64_t kEmpty = ~uint64_t{0};
    size_t Home(uint64_t key) const;
    void Grow();

    std::vector<uint64_t> keys_;
    size_t size_ = 0;
    size_t mask_ = 0;
};

}  // namespace Engine
