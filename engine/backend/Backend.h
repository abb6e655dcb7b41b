#pragma once

namespace Engine {

class World;

// What the main loop needs of a platform: input, the frame's length and a place to draw.
class Backend {
  public:
    virtual ~Backend() = default;
    // Step 1: reads input and queues pointer events. False once the user asked to quit.
    virtual bool PollInput() = 0;
    // Real seconds of the frame that starts now.
    virtual double FrameDelta() = 0;
    // Step 10: draws the world, then the user interface, and presents.
    virtual void Present(World& world) = 0;
};

}  // namespace Engine
