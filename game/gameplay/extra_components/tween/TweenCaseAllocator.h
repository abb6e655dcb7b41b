#pragma once
#include <cstddef>
#include <new>

namespace Korvex::DGTween {

// Recycles the memory of finished tween cases. Tweens start and end all the time in combat;
// handing their blocks back to per-size free lists keeps a warmed-up game from touching the
// heap for them. Main thread only, like everything of the tween engine.
class TweenCaseMemory {
  public:
    static void* Allocate(std::size_t bytes, std::size_t alignment);
    static void Free(void* block, std::size_t bytes, std::size_t alignment) noexcept;
};

// A standard allocator over TweenCaseMemory, for std::allocate_shared.
template <class T>
class TweenCaseAllocator {
  public:
    using value_type = T;

    TweenCaseAllocator() noexcept = default;
    template <class U>
    TweenCaseAllocator(const TweenCaseAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        return static_cast<T*>(TweenCaseMemory::Allocate(n * sizeof(T), alignof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept {
        TweenCaseMemory::Free(p, n * sizeof(T), alignof(T));
    }

    template <class U>
    bool operator==(const TweenCaseAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace Korvex::DGTween
