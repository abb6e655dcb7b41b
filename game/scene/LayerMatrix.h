#pragma once

namespace Engine {
class PhysicsWorld;
}

namespace Lanehold {

// Which physics layers make contacts with which. Every pair does unless it is listed here as
// one that nothing in the game reacts to; the pairs left out are never compared, which is what
// keeps a crowd of zombies at the base cheap.
class LayerMatrix {
  public:
    // Zombies pass through each other without a word, and shots never meet shots.
    static constexpr const char* kIgnored[][2] = {{"Enemy", "Enemy"}, {"Projectile", "Projectile"}};
    static void Apply(Engine::PhysicsWorld& physics);
};

}  // namespace Lanehold
