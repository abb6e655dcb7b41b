#pragma once
#include <vector>

namespace Engine {

// An authored curve: keys of (time, value) with in and out slopes, evaluated as cubic Hermite
// segments between neighbouring keys. Outside the keys the curve holds its first or last value.
// Used for authored easing and for any value that designers shape by hand.
class Curve {
  public:
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    Curve() = default;
    // Keys may come in any order; they are kept sorted by time.
    explicit Curve(std::vector<Key> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static Curve Line(float t0, float v0, float t1, float v1);
    // Straight lines between the keys: every key's tangents are replaced by the slopes of the
    // segments on either side of it.
    static Curve Linear(std::vector<Key> keys);

    float ValueAt(float time) const;
    const std::vector<Key>& Keys() const { return keys_; }
    // Time of the last key; 0 for a curve without keys.
    float LastKeyTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

  private:
    std::vector<Key> keys_;
};

}  // namespace Engine
