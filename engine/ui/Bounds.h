#pragma once
#include <algorithm>

#include <glm/glm.hpp>

namespace Engine::Ui {

// An axis-aligned rectangle given by its two corners (min has the smaller coordinates).
struct Bounds {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    glm::vec2 Size() const { return max - min; }
    glm::vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    // Edges count as inside.
    bool Contains(glm::vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    Bounds Intersect(const Bounds& o) const {
        Bounds r{glm::max(min, o.min), glm::min(max, o.max)};
        r.max = glm::max(r.max, r.min);
        return r;
    }
    static Bounds FromCenter(glm::vec2 center, glm::vec2 size) {
        return Bounds{center - size * 0.5f, center + size * 0.5f};
    }
};

}  // namespace Engine::Ui
