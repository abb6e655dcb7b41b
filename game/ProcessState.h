#pragma once

namespace Lanehold {

// Puts the engine's process-wide services (Engine::ResetProcessState) and the game's class-wide
// state back as a fresh process has them: the tween runner and its easing, the screen
// controller's state and notifications, the coin balance, the level flow's and the wave
// spawner's hooks and counts, the enemy templates and target, and the content record. For
// tests, between one and the next; call it while no World is alive.
void ResetProcessState();

}  // namespace Lanehold
