#pragma once
#include <string_view>

namespace Engine {
class World;
}

namespace Lanehold {

// The heroes the menu pages show: one small model per hero row, far below the lane, and the
// camera that draws them into the pages' hero views (raw images of the view kView).
class HeroViewBuilder {
  public:
    static constexpr std::string_view kView = "HeroView";
    static void Build(Engine::World& world);
};

}  // namespace Lanehold
