/*
 * Evaluates a gradient by sampling its colour keys and its alpha keys separately and joining the
 * two results. The constructor sorts both lists by time, and Sample depends on that order.
 */
#include "engine/media/Gradient.h"

#include <algorithm>

#include <glm/common.hpp>

namespace Engine {

namespace {

template <class Key, class Value, class Get>
Value Sample(const std::vector<Key>& keys, float t, Value none, Get get) {
    if (keys.empty()) {
        return none;
    }
    if (t <= keys.front().time) {
        return get(keys.front());
    }
    if (t >= keys.back().time) {
        return get(keys.back());
    }
    // The first key at or after t ends the segment: between keys at 0.2 and 0.6, t = 0.3 gives u =
    // 0.25. Two keys at one time make a hard step, with the earlier one read at exactly that time.
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            const Key& a = keys[i - 1];
            const Key& b = keys[i];
            const float span = b.time - a.time;
            const float u = span > 0 ? (t - a.time) / span : 1.0f;
            return glm::mix(get(a), get(b), u);
        }
    }
    // Reached when t is NaN, since every comparison above is then false.
    return get(keys.back());
}

}  // namespace

Gradient::Gradient(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas)
    : colors_(std::move(colors)), alphas_(std::move(alphas)) {
    // Stable, so keys sharing a time keep the order they were given in, which decides the two
    // sides of a step.
    std::stable_sort(colors_.begin(), colors_.end(),
                     [](const ColorKey& a, const ColorKey& b) { return a.time < b.time; });
    std::stable_sort(alphas_.begin(), alphas_.end(),
                     [](const AlphaKey& a, const AlphaKey& b) { return a.time < b.time; });
}

Gradient Gradient::Solid(glm::vec4 color) {
    return Gradient({{0.0f, glm::vec3(color)}}, {{0.0f, color.a}});
}

Gradient Gradient::Between(glm::vec4 from, glm::vec4 to) {
    return Gradient({{0.0f, glm::vec3(from)}, {1.0f, glm::vec3(to)}},
                    {{0.0f, from.a}, {1.0f, to.a}});
}

glm::vec4 Gradient::Evaluate(float t) const {
    const glm::vec3 c =
        Sample(colors_, t, glm::vec3(1.0f), [](const ColorKey& k) { return k.color; });
    const float a = Sample(alphas_, t, 1.0f, [](const AlphaKey& k) { return k.alpha; });
    return glm::vec4(c, a);
}

}  // namespace Engine
