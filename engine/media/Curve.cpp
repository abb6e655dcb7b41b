#include "engine/media/Curve.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {

Curve::Curve(std::vector<Key> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
}

Curve Curve::Line(float t0, float v0, float t1, float v1) {
    const float span = t1 - t0;
    const float slope = span != 0 ? (v1 - v0) / span : 0.0f;
    return Curve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

Curve Curve::Linear(std::vector<Key> keys) {
    Curve curve(std::move(keys));
    std::vector<Key>& k = curve.keys_;
    for (size_t i = 0; i < k.size(); ++i) {
        const auto slope = [&](size_t a, size_t b) {
            const float span = k[b].time - k[a].time;
            return span != 0 ? (k[b].value - k[a].value) / span : 0.0f;
        };
        k[i].inTangent = i > 0 ? slope(i - 1, i) : (k.size() > 1 ? slope(0, 1) : 0.0f);
        k[i].outTangent = i + 1 < k.size() ? slope(i, i + 1) : k[i].inTangent;
    }
    return curve;
}

float Curve::ValueAt(float time) const {
    if (keys_.empty()) {
        return 0;
    }
    if (std::isnan(time) || time <= keys_.front().time) {
        return keys_.front().value;
    }
    if (time >= keys_.back().time) {
        return keys_.back().value;
    }
    // First key strictly after `time`; the segment is [next - 1, next].
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Key& k) { return t < k.time; });
    const Key& a = *(next - 1);
    const Key& b = *next;
    const float span = b.time - a.time;
    if (span <= 0) {
        return b.value;
    }
    // An infinite slope on either side authors a step: hold the left value.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) {
        return a.value;
    }
    const float s = (time - a.time) / span;
    // A straight segment (Linear's keys): the same value as the cubic, without its rounding
    // noise, so a level on a key reads the key's value exactly.
    const float slope = (b.value - a.value) / span;
    if (a.outTangent == slope && b.inTangent == slope) {
        return a.value + (b.value - a.value) * s;
    }
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace Engine
