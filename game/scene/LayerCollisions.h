#pragma once

namespace Engine {
class PhysicsWorld;
}

namespace Lanehold {

// Which physics layers make contacts in the game: hero shots meet only enemies and walls (so
// hero sensors, other shots, the ground and the base never end them at launch), hero sensors
// hear only enemies, enemy shots meet only the base and walls, and enemies meet nothing but
// those shots and sensors (zombies piled at the base make no pairs among themselves).
class LayerCollisions {
  public:
    static void Apply(Engine::PhysicsWorld& physics);
};

}  // namespace Lanehold
