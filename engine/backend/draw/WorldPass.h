#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/backend/draw/DrawList.h"
#include "engine/backend/draw/Projector.h"

namespace Engine {
class Camera;
class MeshRenderer;
class ParticleSystem;
class TrailRenderer;
class World;
}  // namespace Engine

namespace Engine::Draw {

class ImageSource;

// The world as a camera sees it: every visible mesh's triangles projected on the CPU, cut at the
// near plane (and at a guard band around the picture), flat-shaded by a fixed light and listed
// from far to near within each draw order, one run of triangles per texture; then particles and
// trails, also far to near, over the meshes.
class WorldPass {
  public:
    explicit WorldPass(ImageSource& images) : images_(images) {}

    void Draw(DrawList& list, const World& world, const Camera& camera, const Projector& projector);

    // The light the meshes are shaded by: a direction toward the light, the share of colour
    // that is always there and the share that the light adds.
    static constexpr float kAmbient = 0.55f;
    static constexpr float kDiffuse = 0.45f;
    static glm::vec3 LightDirection();

  private:
    struct ClipVertex {
        glm::vec4 clip{0.0f};
        glm::vec4 color{1.0f};
        glm::vec2 uv{0.0f};
    };
    struct Key {
        int64_t order = 0;
        float depth = 0;
        uint32_t first = 0;  // its three vertices in vertices_
        TextureId texture = 0;
    };

    void AddMesh(const MeshRenderer& renderer, const Projector& p);
    void AddParticles(const ParticleSystem& system, const Projector& p);
    void AddTrail(const TrailRenderer& trail, const Projector& p, float now);
    // Cuts the triangle by the near plane and the guard band and queues what is left.
    void AddTriangle(const ClipVertex& a, const ClipVertex& b, const ClipVertex& c, int64_t order,
                     float depth, TextureId texture, const Projector& p);
    // A flat quad already in pixels (particles, trail pieces), facing the screen; with a texture
    // its corners take the picture's corners.
    void AddScreenQuad(const glm::vec2 corners[4], glm::vec4 color, int64_t order, float depth,
                       TextureId texture = 0);
    void Flush(DrawList& list);

    ImageSource& images_;
    std::vector<DrawVertex> vertices_;
    std::vector<Key> keys_;
    std::vector<DrawVertex> batch_;
    std::vector<glm::vec3> worldPositions_;
    std::vector<glm::vec4> clipPositions_;
    std::vector<glm::vec2> trailPoints_;
    std::vector<float> trailWidths_;
    std::vector<float> trailAges_;
    std::vector<float> trailDepths_;
    ClipVertex polygonA_[12];
    ClipVertex polygonB_[12];
};

}  // namespace Engine::Draw
