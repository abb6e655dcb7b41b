#pragma once
#include <cstdint>

namespace Engine {

// Something that stands between the platform and the game for a whole run: it sees (and may
// replace) each frame's time step and the input queued for the frame, and hears when a frame is
// complete. Recording and replaying a session are the two taps. See MainLoop::RunFrame for where
// each call falls in the frame.
class FrameTap {
  public:
    virtual ~FrameTap() = default;
    // Step 2, before the clocks advance: the time step `frame` runs with, given the one the
    // backend measured.
    virtual double TimeStep(int64_t frame, double measured) = 0;
    // Step 4, before the pointer events go to the user interface: the input queued for `frame`
    // (the backend's, and presses a player program queued since the last frame).
    virtual void InputArrived(int64_t frame) = 0;
    // After step 9, before drawing: the frame's state is complete. False ends the run after
    // this frame is drawn.
    virtual bool FrameDone(int64_t frame) = 0;
};

}  // namespace Engine
