#pragma once
#include <cstdint>

namespace Engine {

struct ClockState {
    double time = 0;
    double delta = 0;
    double realTime = 0;
    double realDelta = 0;
    double physicsTime = 0;
    double physicsAccumulator = 0;
    double sceneLoadTime = 0;
    double timeScale = 1;
    int64_t frameCount = 0;
    bool inPhysicsStep = false;
};

// The clocks the game reads. The main loop advances them; nothing in game logic reads the wall
// clock. Inside a physics step, DeltaTime() is the physics step.
class Clock {
  public:
    static constexpr double kPhysicsStep = 0.02;
    static constexpr double kMaxFrameDelta = 1.0 / 3.0;

    static float Time() { return static_cast<float>(s_.time); }
    static double TimeExact() { return s_.time; }
    static float DeltaTime() {
        return static_cast<float>(s_.inPhysicsStep ? kPhysicsStep * s_.timeScale : s_.delta);
    }
    static float UnscaledTime() { return static_cast<float>(s_.realTime); }
    static double UnscaledTimeExact() { return s_.realTime; }
    static float UnscaledDeltaTime() { return static_cast<float>(s_.realDelta); }
    static float PhysicsStep() { return static_cast<float>(kPhysicsStep); }
    static float PhysicsTime() { return static_cast<float>(s_.physicsTime); }
    static float TimeSinceSceneLoad() { return static_cast<float>(s_.time - s_.sceneLoadTime); }
    static int64_t FrameCount() { return s_.frameCount; }
    static float TimeScale() { return static_cast<float>(s_.timeScale); }
    static void SetTimeScale(float scale) { s_.timeScale = scale < 0 ? 0 : scale; }
    static bool InPhysicsStep() { return s_.inPhysicsStep; }

    // Driven by the main loop (and by tests).
    static void Reset();
    // Step 2 of the frame: a new frame of `realDelta` seconds.
    static void BeginFrame(double realDelta);
    // How many physics steps the accumulated game time allows now; consumes them.
    static int TakePhysicsSteps();
    static void SetInPhysicsStep(bool inStep);
    static void MarkSceneLoaded() { s_.sceneLoadTime = s_.time; }

  private:
    static inline ClockState s_{};
};

}  // namespace Engine
