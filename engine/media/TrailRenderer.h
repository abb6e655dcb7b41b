#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "engine/media/Gradient.h"
#include "engine/media/Renderer.h"

namespace Engine {

// A ribbon behind a moving object: while emitting it drops a point each time the object has
// moved `minDistance`, and each point fades out `time` seconds (game time) after it was left.
// The backend draws the ribbon from the oldest point to the object, facing the camera.
class TrailRenderer : public Renderer {
  public:
    struct Point {
        glm::vec3 position{0.0f};
        float birth = 0;  // game time it was left
    };

    TrailRenderer();
    ~TrailRenderer() override;

    float Time() const { return time_; }
    void SetTime(float seconds) { time_ = seconds < 0 ? 0 : seconds; }
    float StartWidth() const { return startWidth_; }
    float EndWidth() const { return endWidth_; }
    void SetWidths(float start, float end) {
        startWidth_ = start;
        endWidth_ = end;
    }
    // Colour from the newest end (0) to the oldest (1), times the material's colour.
    const Gradient& Colors() const { return colors_; }
    void SetColors(Gradient colors) { colors_ = std::move(colors); }
    float MinDistance() const { return minDistance_; }
    void SetMinDistance(float distance) { minDistance_ = distance; }
    // At most this many points are kept; the oldest goes first.
    int MaxPoints() const { return maxPoints_; }
    void SetMaxPoints(int count);
    bool Emitting() const { return emitting_; }
    void SetEmitting(bool emitting) { emitting_ = emitting; }

    // Drops every point (a projectile that jumps back to its weapon leaves no streak).
    void Clear() { points_.clear(); }
    // The points left so far, oldest first; the object's own position is the newest end.
    const std::vector<Point>& Points() const { return points_; }
    size_t PointCount() const { return points_.size(); }

    // Adds and retires points for the game time `now`.
    void Advance(float now);
    static void AdvanceAll(float now);
    // Every enabled trail, of every world.
    static const std::vector<TrailRenderer*>& Enabled();

  protected:
    void OnEnabled() override;
    void OnDisabled() override;

  private:
    void Unregister();

    std::vector<Point> points_;
    Gradient colors_ = Gradient::Between(glm::vec4(1.0f), glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
    float time_ = 0.3f;
    float startWidth_ = 0.2f;
    float endWidth_ = 0.0f;
    float minDistance_ = 0.1f;
    int maxPoints_ = 64;
    bool emitting_ = true;
    size_t registryIndex_ = SIZE_MAX;
};

}  // namespace Engine
