#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// The state of a run at one frame, as a recording keeps it: named parts, each a 32-bit hash.
// Codes are short words without spaces or '=' (the game chooses them and can tell what each
// names); a replay compares part by part, so a difference is named, not only found.
class StateDigest {
  public:
    struct Part {
        std::string code;
        uint32_t hash = 0;
        bool operator==(const Part&) const = default;
    };

    void Clear() { parts_.clear(); }
    // `hash` is folded to 32 bits.
    void Add(std::string code, uint64_t hash);
    const std::vector<Part>& Parts() const { return parts_; }

    // The first part where `actual` differs from this (the recorded one): its code, or the
    // first code that one has and the other has not. Empty when they are alike.
    std::string FirstDifference(const StateDigest& actual) const;

  private:
    std::vector<Part> parts_;
};

}  // namespace Engine
