#pragma once

namespace Engine {

// Puts every piece of class-wide state of the process back as a fresh process has it: each
// registers its reset beside its definition (ProcessReset), the engine's services (clocks, the
// random source at seed 0, the stored preferences closed, the log to standard error, the
// display, the user interface's pointer state, input queues and tweens, the audio queue, the
// sprite cache, the scene loader, the data paths) before the game's. For tests, between one
// and the next; call it while no World is alive. The current world, scheduler, loop and
// physics need no reset: each is the newest of its kind still alive, never one that is gone.
void ResetProcessState();

}  // namespace Engine
