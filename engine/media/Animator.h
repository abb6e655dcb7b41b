#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace Engine {

class Transform;

// Plays short procedural clips on its own object's transform, started by named triggers (an
// attack lunge, a fall on death). A clip is a function of the seconds since it began; it runs
// for its length on game time times the animator's speed, and its last pose stays until another
// clip starts. Activating the object puts it back in the pose it was built with, so a pooled
// object comes back standing.
class Animator : public Component {
  public:
    // Poses `transform` at `seconds` into the clip (0 up to the clip's length).
    using Pose = std::function<void(Transform& transform, float seconds)>;

    // Registers the clip a trigger starts; a second clip under the same name replaces it. A
    // looping clip starts over at its end until another clip starts or the animator is rebound.
    void AddClip(std::string trigger, float length, Pose pose, bool loop = false);
    // Starts the clip of that trigger from its beginning; a trigger without a clip is counted
    // and does nothing else.
    void SetTrigger(std::string_view trigger);
    // Back to the rest pose, no clip playing.
    void Rebind();

    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    // The trigger of the clip playing (or last played), empty when none.
    const std::string& CurrentTrigger() const { return current_; }
    bool IsPlaying() const { return playing_ >= 0; }
    // How many times a trigger was set since creation.
    int TriggerCount(std::string_view trigger) const;

  protected:
    void OnCreate() override;
    void OnEnabled() override;
    void OnFrame() override;

  private:
    struct Clip {
        std::string trigger;
        float length = 0;
        Pose pose;
        bool loop = false;
    };
    struct Count {
        std::string trigger;
        int count = 0;
    };
    std::vector<Clip> clips_;
    std::vector<Count> counts_;
    std::string current_;
    int playing_ = -1;
    float time_ = 0;
    float speed_ = 1;
    glm::vec3 restPosition_{0.0f};
    glm::quat restRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 restScale_{1.0f};
};

}  // namespace Engine
