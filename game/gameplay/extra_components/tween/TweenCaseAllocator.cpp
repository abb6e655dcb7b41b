#include "game/gameplay/extra_components/tween/TweenCaseAllocator.h"

#include <cstdint>

namespace Korvex::DGTween {

namespace {

constexpr std::size_t kGranule = alignof(std::max_align_t);
constexpr std::size_t kClassCount = 64;  // blocks up to 64 granules are recycled

struct FreeBlock {
    FreeBlock* next;
};

// Plain zero-initialised storage: valid before any constructor and after every destructor, so
// cases released while the program shuts down still have somewhere to go.
FreeBlock* freeLists[kClassCount];

bool Recycled(std::size_t bytes, std::size_t alignment) {
    return alignment <= kGranule && bytes > 0 && bytes <= kClassCount * kGranule;
}

std::size_t ClassOf(std::size_t bytes) {
    return (bytes + kGranule - 1) / kGranule - 1;
}

}  // namespace

void* TweenCaseMemory::Allocate(std::size_t bytes, std::size_t alignment) {
    if (!Recycled(bytes, alignment)) {
        return ::operator new(bytes, std::align_val_t(alignment));
    }
    const std::size_t c = ClassOf(bytes);
    if (FreeBlock* block = freeLists[c]) {
        freeLists[c] = block->next;
        return block;
    }
    return ::operator new((c + 1) * kGranule);
}

void TweenCaseMemory::Free(void* block, std::size_t bytes, std::size_t alignment) noexcept {
    if (block == nullptr) {
        return;
    }
    if (!Recycled(bytes, alignment)) {
        ::operator delete(block, std::align_val_t(alignment));
        return;
    }
    const std::size_t c = ClassOf(bytes);
    auto* free = static_cast<FreeBlock*>(block);
    free->next = freeLists[c];
    freeLists[c] = free;
}

}  // namespace Korvex::DGTween
