#pragma once

#include <glm/vec2.hpp>

namespace Engine {
class Component;
}

namespace Lanehold {

// The element cycle as a picture: each element's icon with an arrow to the one it beats, round
// to the first again, and under it what beating and resisting do to a shot's damage, with the
// factors of the loaded game configuration.
class ElementChart {
  public:
    static void Build(Engine::Component& parent, glm::vec2 position);
};

}  // namespace Lanehold
