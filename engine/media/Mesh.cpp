/*
 * Builds triangle meshes, by hand or as ready-made shapes, from vertex arrays and an index list
 * read three at a time. AddVertex and AddTriangle are the base that the shapes and Append go
 * through, and AddVertex grows the bounds as it goes. A triangle's front is the side that (b - a)
 * x (c - a) points to. The flat shapes are wound correctly from the start or turned upward at the
 * end, while the round ones are wound freely and then put right by FaceOutward.
 */
#include "engine/media/Mesh.h"
#include "engine/core/StableMath.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include <glm/geometric.hpp>

namespace Engine {

namespace {
constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
}

void Mesh::RecalculateBounds() {
    if (positions.empty()) {
        boundsMin_ = boundsMax_ = glm::vec3(0.0f);
        return;
    }
    // Starts from a real vertex, not zero, so a mesh spanning x 5 to 7 does not get a box reaching
    // back to the origin.
    boundsMin_ = boundsMax_ = positions.front();
    for (const glm::vec3& p : positions) {
        boundsMin_ = glm::min(boundsMin_, p);
        boundsMax_ = glm::max(boundsMax_, p);
    }
}

// Pushes to all three arrays together so one index serves position, colour and uv. The bounds only
// grow here; RecalculateBounds is what can shrink them.
uint32_t Mesh::AddVertex(glm::vec3 position, glm::vec4 color, glm::vec2 uv) {
    if (positions.empty()) {
        boundsMin_ = boundsMax_ = position;
    } else {
        boundsMin_ = glm::min(boundsMin_, position);
        boundsMax_ = glm::max(boundsMax_, position);
    }
    positions.push_back(position);
    colors.push_back(color);
    uvs.push_back(uv);
    return static_cast<uint32_t>(positions.size() - 1);
}

void Mesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
}

void Mesh::Append(const Mesh& other, const glm::mat4& transform, glm::vec4 tint) {
    // Taken before the loop adds vertices: with 8 already present, the other mesh's index 2
    // becomes 10.
    const uint32_t base = static_cast<uint32_t>(positions.size());
    for (size_t i = 0; i < other.positions.size(); ++i) {
        const glm::vec3 p = glm::vec3(transform * glm::vec4(other.positions[i], 1.0f));
        // A mesh with fewer colours or uvs than positions is filled up with white and (0, 0).
        const glm::vec4 c = i < other.colors.size() ? other.colors[i] : glm::vec4(1.0f);
        const glm::vec2 uv = i < other.uvs.size() ? other.uvs[i] : glm::vec2(0.0f);
        AddVertex(p, c * tint, uv);
    }
    // A mirroring transform turns the triangles inside out; keep their fronts outward.
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0;
    // A scale of (-1, 1, 1) has determinant -1, so the triple (0, 1, 2) goes in as (0, 2, 1).
    // Leftover indices that do not make a full triple are ignored.
    for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        if (mirrored) {
            AddTriangle(base + other.indices[i], base + other.indices[i + 2],
                        base + other.indices[i + 1]);
        } else {
            AddTriangle(base + other.indices[i], base + other.indices[i + 1],
                        base + other.indices[i + 2]);
        }
    }
}

// Multiplies into the stored colours, so tints add up: 0.5 applied twice leaves 0.25.
void Mesh::Tint(glm::vec4 tint) {
    for (glm::vec4& c : colors) {
        c *= tint;
    }
}

// Compares each triangle's normal with the direction from `centre` to its middle and swaps two
// corners when they disagree. This suits shapes whose whole surface faces away from `centre`.
// `firstIndex` must be the start of a triangle, so a multiple of 3.
void Mesh::FaceOutward(glm::vec3 centre, size_t firstIndex) {
    for (size_t i = firstIndex; i + 2 < indices.size(); i += 3) {
        const glm::vec3 a = positions[indices[i]];
        const glm::vec3 b = positions[indices[i + 1]];
        const glm::vec3 c = positions[indices[i + 2]];
        // Left unnormalised because only the sign of the dot product counts; a triangle without
        // area gives 0 and stays as it is.
        const glm::vec3 n = glm::cross(b - a, c - a);
        if (glm::dot(n, (a + b + c) / 3.0f - centre) < 0) {
            std::swap(indices[i + 1], indices[i + 2]);
        }
    }
}

// Corners centre -u-v, +u-v, +u+v, -u+v: the front is u x v.
void Mesh::AddQuad(glm::vec3 centre, glm::vec3 u, glm::vec3 v, glm::vec4 color) {
    // u and v are half edges, so the quad measures 2u by 2v. Its two triangles share the diagonal
    // from a to c.
    const uint32_t a = AddVertex(centre - u - v, color, {0, 0});
    const uint32_t b = AddVertex(centre + u - v, color, {1, 0});
    const uint32_t c = AddVertex(centre + u + v, color, {1, 1});
    const uint32_t d = AddVertex(centre - u + v, color, {0, 1});
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

Mesh Mesh::Box(glm::vec3 size, glm::vec4 color) {
    Mesh m;
    // A box of size 2 has h = 1, so its +x face is centred on (1, 0, 0) and reaches 1 to each
    // side. Each face gets its own 4 vertices, 24 in all.
    const glm::vec3 h = size * 0.5f;
    const glm::vec3 x(h.x, 0, 0), y(0, h.y, 0), z(0, 0, h.z);
    m.AddQuad(x, y, z, color);   // +x: y cross z
    m.AddQuad(-x, z, y, color);  // -x
    m.AddQuad(y, z, x, color);   // +y: z cross x
    m.AddQuad(-y, x, z, color);  // -y
    m.AddQuad(z, x, y, color);   // +z: x cross y
    m.AddQuad(-z, y, x, color);  // -z
    return m;
}

Mesh Mesh::Plane(float width, float depth, glm::vec4 color, int tilesX, int tilesZ) {
    Mesh m;
    tilesX = std::max(1, tilesX);
    tilesZ = std::max(1, tilesZ);
    // A width of 10 in 4 tiles gives tw = 2.5; tile 1 then starts at x = -2.5 and covers u from
    // 0.25 to 0.5. The uvs run 0..1 once over the whole plane, not once per tile.
    const float tw = width / static_cast<float>(tilesX);
    const float td = depth / static_cast<float>(tilesZ);
    for (int iz = 0; iz < tilesZ; ++iz) {
        for (int ix = 0; ix < tilesX; ++ix) {
            const float x0 = -width * 0.5f + tw * static_cast<float>(ix);
            const float z0 = -depth * 0.5f + td * static_cast<float>(iz);
            const float u0 = static_cast<float>(ix) / static_cast<float>(tilesX);
            const float v0 = static_cast<float>(iz) / static_cast<float>(tilesZ);
            const float u1 = static_cast<float>(ix + 1) / static_cast<float>(tilesX);
            const float v1 = static_cast<float>(iz + 1) / static_cast<float>(tilesZ);
            const uint32_t a = m.AddVertex({x0, 0, z0}, color, {u0, v0});
            const uint32_t b = m.AddVertex({x0, 0, z0 + td}, color, {u0, v1});
            const uint32_t c = m.AddVertex({x0 + tw, 0, z0 + td}, color, {u1, v1});
            const uint32_t d = m.AddVertex({x0 + tw, 0, z0}, color, {u1, v0});
            // (b - a) x (c - a) = (0,0,td) x (tw,0,td) points up.
            m.AddTriangle(a, b, c);
            m.AddTriangle(a, c, d);
        }
    }
    return m;
}

Mesh Mesh::Quad(float width, float height, glm::vec4 color) {
    Mesh m;
    // Front -z: u x v = y x x.
    m.AddQuad(glm::vec3(0.0f), {0, height * 0.5f, 0}, {width * 0.5f, 0, 0}, color);
    return m;
}

namespace {

// A point on a level circle about the y axis: angle 0 lies on +x and a quarter turn on +z.
glm::vec3 Around(float radius, float angle, float y) {
    return {radius * StableMath::Cos(angle), y, radius * StableMath::Sin(angle)};
}

}  // namespace

Mesh Mesh::Cylinder(float radius, float height, int segments, glm::vec4 color) {
    Mesh m;
    // Fewer than three segments would enclose no volume.
    segments = std::max(3, segments);
    const float h = height * 0.5f;
    const uint32_t top = m.AddVertex({0, h, 0}, color);
    const uint32_t bottom = m.AddVertex({0, -h, 0}, color);
    for (int i = 0; i < segments; ++i) {
        // Both angles come from the segment number, not from a running sum, so the end of one
        // segment equals the start of the next exactly and no gap opens between them.
        const float a0 = kTau * static_cast<float>(i) / static_cast<float>(segments);
        const float a1 = kTau * static_cast<float>(i + 1) / static_cast<float>(segments);
        const uint32_t t0 = m.AddVertex(Around(radius, a0, h), color);
        const uint32_t t1 = m.AddVertex(Around(radius, a1, h), color);
        const uint32_t b0 = m.AddVertex(Around(radius, a0, -h), color);
        const uint32_t b1 = m.AddVertex(Around(radius, a1, -h), color);
        m.AddTriangle(top, t0, t1);
        m.AddTriangle(bottom, b0, b1);
        m.AddTriangle(t0, b0, b1);
        m.AddTriangle(t0, b1, t1);
    }
    // The origin is inside the cylinder, so one pass sets both caps and the side.
    m.FaceOutward(glm::vec3(0.0f));
    return m;
}

namespace {

// Rings of a round shape from the top pole to the bottom one; `yOf` maps the ring's polar
// angle to its height and `rOf` to its radius.
template <class Y, class R>
Mesh Revolve(int segments, int ringCount, glm::vec4 color, Y yOf, R rOf) {
    // yOf and rOf are called with 0..ringCount inclusive: ringCount bands lie between ringCount +
    // 1 rings.
    Mesh m;
    segments = std::max(3, segments);
    for (int r = 0; r < ringCount; ++r) {
        for (int s = 0; s < segments; ++s) {
            const float a0 = kTau * static_cast<float>(s) / static_cast<float>(segments);
            const float a1 = kTau * static_cast<float>(s + 1) / static_cast<float>(segments);
            const glm::vec3 p00 = Around(rOf(r), a0, yOf(r));
            const glm::vec3 p01 = Around(rOf(r), a1, yOf(r));
            const glm::vec3 p10 = Around(rOf(r + 1), a0, yOf(r + 1));
            const glm::vec3 p11 = Around(rOf(r + 1), a1, yOf(r + 1));
            // At a pole p00 and p01 coincide and this triangle would have no area. The small
            // threshold allows for a sine that does not come out as exactly zero.
            if (rOf(r) > 1e-6f) {
                // C++ does not fix the order in which these AddVertex calls run, so vertex order
                // may vary, but each corner still gets its own index.
                m.AddTriangle(m.AddVertex(p00, color), m.AddVertex(p01, color),
                              m.AddVertex(p11, color));
            }
            // The same at the lower pole, where p10 and p11 coincide.
            if (rOf(r + 1) > 1e-6f) {
                m.AddTriangle(m.AddVertex(p00, color), m.AddVertex(p11, color),
                              m.AddVertex(p10, color));
            }
        }
    }
    return m;
}

}  // namespace

Mesh Mesh::Sphere(float radius, int segments, int rings, glm::vec4 color) {
    // With a single band both of its rings would be poles and no triangle would be made.
    rings = std::max(2, rings);
    auto theta = [rings](int r) {
        return std::numbers::pi_v<float> * static_cast<float>(r) / static_cast<float>(rings);
    };
    Mesh m = Revolve(
        segments, rings, color, [&](int r) { return radius * StableMath::Cos(theta(r)); },
        [&](int r) { return radius * StableMath::Sin(theta(r)); });
    m.FaceOutward(glm::vec3(0.0f));
    return m;
}

Mesh Mesh::Capsule(float radius, float height, int segments, int rings, glm::vec4 color) {
    rings = std::max(1, rings);
    // Half the length of the straight part, as `height` includes the caps: radius 0.5 and height 2
    // give 0.5, putting the top pole at y = 1. A height below two radii gives a sphere.
    const float straight = std::max(0.0f, height - 2.0f * radius) * 0.5f;
    // Rings 0..rings are the top cap (pole to equator), rings+1..2*rings+1 the bottom one.
    const int total = 2 * rings + 1;
    auto theta = [rings](int r) {
        // The equator is used twice, once per cap: with 2 rings, r = 0..5 maps to k = 0, 1, 2, 2,
        // 3, 4. The band between the two equators is the straight side.
        const int k = r <= rings ? r : r - 1;
        return std::numbers::pi_v<float> * static_cast<float>(k) / static_cast<float>(2 * rings);
    };
    auto yOf = [&](int r) {
        return radius * StableMath::Cos(theta(r)) + (r <= rings ? straight : -straight);
    };
    auto rOf = [&](int r) { return radius * StableMath::Sin(theta(r)); };
    Mesh m = Revolve(segments, total, color, yOf, rOf);
    m.FaceOutward(glm::vec3(0.0f));
    return m;
}

Mesh Mesh::Cone(float radius, float height, int segments, glm::vec4 color) {
    Mesh m;
    segments = std::max(3, segments);
    // The cone stands on y = 0, unlike the cylinder and capsule, which are centred on the origin.
    const uint32_t tip = m.AddVertex({0, height, 0}, color);
    const uint32_t base = m.AddVertex({0, 0, 0}, color);
    for (int i = 0; i < segments; ++i) {
        const float a0 = kTau * static_cast<float>(i) / static_cast<float>(segments);
        const float a1 = kTau * static_cast<float>(i + 1) / static_cast<float>(segments);
        const uint32_t p0 = m.AddVertex(Around(radius, a0, 0), color);
        const uint32_t p1 = m.AddVertex(Around(radius, a1, 0), color);
        m.AddTriangle(tip, p0, p1);
        m.AddTriangle(base, p0, p1);
    }
    // The reference point must be inside the solid. The origin lies in the base's own plane, where
    // the dot product is 0 and the base would go unchecked.
    m.FaceOutward({0, height * 0.25f, 0});
    return m;
}

Mesh Mesh::Ring(float innerRadius, float outerRadius, int segments, glm::vec4 color) {
    Mesh m;
    segments = std::max(3, segments);
    for (int i = 0; i < segments; ++i) {
        const float a0 = kTau * static_cast<float>(i) / static_cast<float>(segments);
        const float a1 = kTau * static_cast<float>(i + 1) / static_cast<float>(segments);
        const uint32_t i0 = m.AddVertex(Around(innerRadius, a0, 0), color);
        const uint32_t i1 = m.AddVertex(Around(innerRadius, a1, 0), color);
        const uint32_t o0 = m.AddVertex(Around(outerRadius, a0, 0), color);
        const uint32_t o1 = m.AddVertex(Around(outerRadius, a1, 0), color);
        m.AddTriangle(i0, o0, o1);
        m.AddTriangle(i0, o1, i1);
    }
    // Face up: flip any triangle whose normal points down.
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        // FaceOutward cannot do this from the ring's centre, which lies in the same plane as every
        // triangle. With radii 1 and 2 and 4 segments, the first triangle has n.y = -2 and is
        // flipped.
        const glm::vec3 a = m.positions[m.indices[i]];
        const glm::vec3 n =
            glm::cross(m.positions[m.indices[i + 1]] - a, m.positions[m.indices[i + 2]] - a);
        if (n.y < 0) {
            std::swap(m.indices[i + 1], m.indices[i + 2]);
        }
    }
    return m;
}

}  // namespace Engine
