#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace Engine::Draw {

// A hash of everything one frame hands to the renderer (vertices, textures, clips): two frames
// with the same fingerprint show the same picture, so a window whose picture stands still can
// rest until something happens.
class FrameFingerprint {
  public:
    void Reset() { hash_ = kSeed; }
    uint64_t Value() const { return hash_; }

    void Add(const void* data, size_t bytes) {
        const auto* p = static_cast<const unsigned char*>(data);
        while (bytes >= 8) {
            uint64_t word;
            std::memcpy(&word, p, 8);
            Mix(word);
            p += 8;
            bytes -= 8;
        }
        uint64_t tail = 0;
        if (bytes > 0) {
            std::memcpy(&tail, p, bytes);
        }
        Mix(tail ^ (uint64_t{bytes} << 56));
    }

  private:
    static constexpr uint64_t kSeed = 0x9e3779b97f4a7c15ULL;
    void Mix(uint64_t word) {
        hash_ ^= word;
        hash_ *= 0xff51afd7ed558ccdULL;
        hash_ ^= hash_ >> 32;
    }
    uint64_t hash_ = kSeed;
};

}  // namespace Engine::Draw
