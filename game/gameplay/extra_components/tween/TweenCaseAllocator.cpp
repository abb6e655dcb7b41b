#include "game/gameplay/extra_components/tween/TweenCaseAllocator.h"

#include <cstdint>

namespace Korvex::DGTween {

namespace {

constexpr std::size_t kGranule = alignof(std::max_align_t);
constexpr std::size_t kClassCount = 64;  // blocks up to 64 granules are recycled
constexpr std::size_t kChunk = 64;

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
    // A run of blocks at once: a fight whose tweens reach a new peak now and then costs one
    // allocation per kChunk cases, not one each. Recycled blocks are never given back.
    const std::size_t size = (c + 1) * kGranule;
    auto* chunk = static_cast<unsigned char*>(::operator new(size* kChunk));
    for (std::size_t i = kChunk - 1; i > 0; --i) {
        auto* free = reinterpret_cast<FreeBlock*>(chunk + i * size);
        free->next = freeLists[c];
        freeLists[c] = free;
    }
    return chunk;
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
