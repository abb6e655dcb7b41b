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
    // The box around the four corners carried through `m` (a 2D point at z = 0).
    Bounds Transformed(const glm::mat4& m) const {
        const glm::vec2 corners[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
        glm::vec2 lo(1e30f), hi(-1e30f);
        for (const glm::vec2& c : corners) {
            const glm::vec2 p = glm::vec2(m * glm::vec4(c, 0.0f, 1.0f));
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        return Bounds{lo, hi};
    }
};

}  // namespace Engine::Ui
