#pragma once

namespace Engine {
class World;
}

namespace Korvex {
struct SceneLayout;
}

namespace Lanehold {

// The gameplay side of the game scene: the game manager with the services it sets up (weapon
// stages, particles, floating texts), the tween runner, the object pool manager, the enemy
// templates, the player's base with its hero slots and the point the enemies walk toward, the
// colliders of the base ("Player") and the lane's side walls ("Obstacle"), and which layers
// make contacts. Builds on the lane and base that are already in the
// scene; the level root "[LEVEL]" is made by the level controller when the game manager starts.
class LevelObjects {
  public:
    static void Build(Engine::World& world, const Korvex::SceneLayout& layout);
};

}  // namespace Lanehold
