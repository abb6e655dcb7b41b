#pragma once
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Korvex {

// The layout numbers of the game scene (content/scene.json): the portrait camera behind and
// above the base, the lane, the base and the side walls. Every member has a default,
// so a missing member keeps it. The scene builders read the checked record from GameContent.
struct SceneLayout {
    struct CameraLayout {
        glm::vec3 position{0.0f, 13.5f, -6.5f};
        glm::vec3 rotation{46.0f, 0.0f, 0.0f};  // Euler degrees
        float fieldOfView = 52.0f;
        float nearClip = 0.3f;
        float farClip = 80.0f;
        glm::vec4 clearColor{0.18f, 0.29f, 0.4f, 1.0f};
    };
    struct LaneLayout {
        float startZ = -1.5f;
        float length = 22.0f;
        float width = 6.0f;
        int tiles = 11;
        glm::vec4 color{0.43f, 0.56f, 0.32f, 1.0f};
        glm::vec4 stripeColor{0.39f, 0.52f, 0.29f, 1.0f};
    };
    struct BaseLayout {
        glm::vec3 center{0.0f, 0.8f, 0.2f};
        glm::vec3 size{7.0f, 1.6f, 1.4f};
        glm::vec4 color{0.55f, 0.57f, 0.62f, 1.0f};
    };
    struct WallLayout {
        float height = 1.2f;
        float thickness = 0.6f;
        glm::vec4 color{0.48f, 0.42f, 0.33f, 1.0f};
    };
    CameraLayout camera;
    LaneLayout lane;
    BaseLayout base;
    WallLayout walls;
};

}  // namespace Korvex
