#pragma once

namespace Engine {

class FramePhases;

// Particles, trails and audio sources advance once a frame in step 8, after the after-frame
// hooks, so effects placed by this frame's game logic are drawn where they were put.
class MediaSystems {
  public:
    // Adds the per-frame advance to a loop; call once per loop.
    static void Install(FramePhases& loop);
    // One advance: particles by the game delta, trails at the game time, audio by real time.
    static void Advance(float gameDelta, float gameTime, float realDelta);
};

}  // namespace Engine
