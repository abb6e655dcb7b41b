#pragma once

namespace Engine {
class SceneObject;
class World;
}  // namespace Engine

namespace Korvex {
struct SceneLayout;
}  // namespace Korvex

namespace Lanehold {

// The player's base in the game scene: the player controller with its three hero slots along
// the top of the base, the point the enemies walk toward (`target`), the hero template, the hero
// records and the initial stats, and the base's health bar with its "{0}/{1}" text in a world
// canvas over the base's front.
class PlayerBase {
  public:
    static constexpr int kSlotCount = 3;
    static void Build(Engine::World& world, const Korvex::SceneLayout& layout,
                      Engine::SceneObject& target);
};

}  // namespace Lanehold
