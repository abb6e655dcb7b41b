/*
 * Fills a Projector from a camera, so that world points can be mapped to pixels of one rectangle.
 */
#include "engine/backend/draw/Projector.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/core/StableMath.h"
#include "engine/core/Transform.h"
#include "engine/media/Camera.h"

namespace Engine::Draw {

void Projector::Setup(const Camera& camera, glm::vec2 rectOrigin, glm::vec2 rectSize) {
    origin = rectOrigin;
    // At least one pixel each way keeps the aspect ratio below from dividing by zero.
    size = glm::max(rectSize, glm::vec2(1.0f));
    view = camera.ViewMatrix();
    viewProjection = camera.ProjectionMatrix(size.x / size.y) * view;
    eye = camera.GetTransform().Position();
    nearClip = camera.NearClip();
    farClip = camera.FarClip();
    // Half the height over the tangent of half the angle: 1000 pixels at 90 degrees give 500.
    focal = size.y /
            (2.0f * StableMath::Tan(glm::radians(camera.FieldOfViewFor(size.x / size.y)) * 0.5f));
}

}  // namespace Engine::Draw
