#pragma once

namespace Engine {
class World;
}

namespace Lanehold {

// Builds the game scene: the lane, the base, the level root and the screens.
class GameScene {
  public:
    static constexpr const char* kName = "Game";
    static void Build(Engine::World& world);
};

}  // namespace Lanehold
