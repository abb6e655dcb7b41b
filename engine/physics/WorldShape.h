#pragma once
#include <glm/glm.hpp>

namespace Engine {

// An axis-aligned box in world space.
struct Aabb {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
};

// A collider's shape placed in the world (centre, rotation and scale already applied). Shapes
// that touch count as overlapping.
struct WorldShape {
    enum class Kind { Sphere, Capsule, Box };

    Kind kind = Kind::Sphere;
    // Sphere: p0 is the centre. Capsule: p0 and p1 are the ends of the core segment.
    // Box: p0 is the centre.
    glm::vec3 p0{0.0f};
    glm::vec3 p1{0.0f};
    float radius = 0.0f;       // sphere and capsule
    glm::mat3 axes{1.0f};      // box: its local x, y, z axes in world space (unit columns)
    glm::vec3 halfSize{0.0f};  // box: half the size along each of its axes

    static WorldShape Sphere(glm::vec3 centre, float radius);
    static WorldShape Capsule(glm::vec3 a, glm::vec3 b, float radius);
    static WorldShape Box(glm::vec3 centre, const glm::mat3& axes, glm::vec3 halfSize);

    Aabb Bounds() const;
    bool Overlaps(const WorldShape& other) const;
    // The first point where a ray from `origin` along the unit `direction` enters the shape,
    // within `maxDistance`. A shape that already holds the origin is not hit.
    bool Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, float& distance,
                 glm::vec3& normal) const;
};

}  // namespace Engine
