#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Engine {

// Low-poly triangles with a colour per vertex (and texture coordinates for textured
// materials). A triangle's front is the side its (b - a) x (c - a) points to; the renderer
// flat-shades each triangle by that normal and skips triangles seen from behind. The
// generators make closed shapes centred on the origin (flat ones lie in a plane through it),
// their fronts facing outward.
class Mesh {
  public:
    std::vector<glm::vec3> positions;
    std::vector<glm::vec4> colors;  // one per position
    std::vector<glm::vec2> uvs;     // one per position
    std::vector<uint32_t> indices;  // three per triangle

    size_t TriangleCount() const { return indices.size() / 3; }
    // Smallest and largest corner of the positions (zero for an empty mesh).
    glm::vec3 BoundsMin() const { return boundsMin_; }
    glm::vec3 BoundsMax() const { return boundsMax_; }
    // Recomputes the bounds after the arrays were edited by hand.
    void RecalculateBounds();

    uint32_t AddVertex(glm::vec3 position, glm::vec4 color, glm::vec2 uv = glm::vec2(0.0f));
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    // Appends another mesh moved by `transform`; colours are multiplied by `tint`.
    void Append(const Mesh& other, const glm::mat4& transform = glm::mat4(1.0f),
                glm::vec4 tint = glm::vec4(1.0f));
    // Multiplies every vertex colour by `tint`.
    void Tint(glm::vec4 tint);

    // A box of `size` (full extents).
    static Mesh Box(glm::vec3 size, glm::vec4 color = glm::vec4(1.0f));
    // A flat rectangle in the XZ plane facing up (+y), cut into tiles; uv 0..1 across it.
    static Mesh Plane(float width, float depth, glm::vec4 color = glm::vec4(1.0f), int tilesX = 1,
                      int tilesZ = 1);
    // A flat rectangle in the XY plane facing -z (toward a camera that looks along +z).
    static Mesh Quad(float width, float height, glm::vec4 color = glm::vec4(1.0f));
    // Upright (along y), `height` tall including its caps.
    static Mesh Cylinder(float radius, float height, int segments = 12,
                         glm::vec4 color = glm::vec4(1.0f));
    // Upright with round ends; `height` is the whole length, at least 2 * radius.
    static Mesh Capsule(float radius, float height, int segments = 12, int rings = 4,
                        glm::vec4 color = glm::vec4(1.0f));
    static Mesh Sphere(float radius, int segments = 12, int rings = 8,
                       glm::vec4 color = glm::vec4(1.0f));
    // Upright, its base centred on the origin and its tip at (0, height, 0).
    static Mesh Cone(float radius, float height, int segments = 12,
                     glm::vec4 color = glm::vec4(1.0f));
    // A flat ring in the XZ plane facing up.
    static Mesh Ring(float innerRadius, float outerRadius, int segments = 24,
                     glm::vec4 color = glm::vec4(1.0f));

  private:
    // Turns every triangle of a convex shape so that its front faces away from `centre`.
    void FaceOutward(glm::vec3 centre, size_t firstIndex = 0);
    void AddQuad(glm::vec3 centre, glm::vec3 u, glm::vec3 v, glm::vec4 color);

    glm::vec3 boundsMin_{0.0f};
    glm::vec3 boundsMax_{0.0f};
};

using MeshRef = std::shared_ptr<const Mesh>;

// A shared handle to a generated mesh, for renderers.
inline MeshRef Share(Mesh mesh) {
    return std::make_shared<const Mesh>(std::move(mesh));
}

}  // namespace Engine
