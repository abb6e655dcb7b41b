#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Engine {
class Camera;
}

namespace Engine::Draw {

// A camera's view mapped onto a rectangle of the target in pixels.
struct Projector {
    glm::mat4 view{1.0f};
    glm::mat4 viewProjection{1.0f};
    glm::vec3 eye{0.0f};
    float nearClip = 0.3f;
    float farClip = 200.0f;
    glm::vec2 origin{0.0f};  // top-left of the rectangle
    glm::vec2 size{1.0f};
    // Pixels per world unit at one unit ahead of the camera.
    float focal = 1.0f;

    void Setup(const Camera& camera, glm::vec2 rectOrigin, glm::vec2 rectSize);
    glm::vec4 ToClip(glm::vec3 world) const { return viewProjection * glm::vec4(world, 1.0f); }
    glm::vec2 ClipToScreen(glm::vec4 clip) const {
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        return origin + glm::vec2((ndc.x * 0.5f + 0.5f) * size.x, (0.5f - ndc.y * 0.5f) * size.y);
    }
    // False when the point is not ahead of the near plane.
    bool ToScreen(glm::vec3 world, glm::vec2& out, float& depth) const {
        const glm::vec4 c = ToClip(world);
        if (c.w < nearClip) {
            return false;
        }
        out = ClipToScreen(c);
        depth = c.w;
        return true;
    }
};

}  // namespace Engine::Draw
