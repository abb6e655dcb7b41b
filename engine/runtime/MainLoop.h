#pragma once

#include "engine/core/FramePhases.h"

namespace Engine {

class Backend;
class FrameTap;
class World;

// Runs the frame (see MainLoop.cpp for its order) over one world, on one backend.
class MainLoop : public FramePhases {
  public:
    MainLoop(World& world, Backend& backend);
    ~MainLoop();
    MainLoop(const MainLoop&) = delete;
    MainLoop& operator=(const MainLoop&) = delete;

    // Runs one whole frame; returns false once the backend asks to quit or the tap ends the run.
    bool RunFrame();
    // Runs frames until `seconds` of real frame time have passed or quit is asked.
    void RunFor(double seconds);

    // A recorder or a replayer of the run (none: the backend's frames as they come). Not owned;
    // it must outlive the loop or be taken off first.
    void SetTap(FrameTap* tap) { tap_ = tap; }
    // The newest loop alive; never one that is gone.
    static MainLoop& Current();
    static MainLoop* CurrentOrNull();

  private:
    World& world_;
    Backend& backend_;
    FrameTap* tap_ = nullptr;
};

}  // namespace Engine
