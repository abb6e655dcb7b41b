#pragma once
#include "engine/backend/Backend.h"

namespace Engine {

// No window and no sound: every frame lasts exactly `frameDelta` seconds, so a run is the same
// every time. Used by tests, --headless, the autoplayer and the benchmarks.
class HeadlessBackend : public Backend {
  public:
    explicit HeadlessBackend(double frameDelta = 1.0 / 60.0) : frameDelta_(frameDelta) {}
    bool PollInput() override { return !quitRequested_; }
    double FrameDelta() override { return frameDelta_; }
    void Present(World&) override {}
    void RequestQuit() { quitRequested_ = true; }

  private:
    double frameDelta_;
    bool quitRequested_ = false;
};

}  // namespace Engine
