#pragma once

namespace Engine {

// Puts every process-wide service of the engine back as a fresh process has it: the clocks,
// the random source (seed 0), the stored preferences (closed), the log (standard error), the
// display, the user interface's pointer state and input queues, its tweens, the asset and
// scene loaders and the data paths. For tests, between one and the next; call it while no
// World is alive. The current world, scheduler, loop and physics need no reset: each is the
// newest of its kind still alive, never one that is gone.
void ResetProcessState();

}  // namespace Engine
