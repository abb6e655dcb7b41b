#pragma once
#include <memory>

#include "engine/media/Haptics.h"

union SDL_Event;

namespace Engine::SdlDetail {

// Haptic pulses on the first rumble device there is: a haptic device that can rumble, else a
// game controller with rumble. A device plugged in later is taken when none is open. Where
// there is none, pulses do nothing and nothing is said.
class RumbleOutput : public HapticOutput {
  public:
    static std::unique_ptr<RumbleOutput> Open();
    ~RumbleOutput() override;
    RumbleOutput(const RumbleOutput&) = delete;
    RumbleOutput& operator=(const RumbleOutput&) = delete;

    void Pulse(float strength, int milliseconds) override;
    // A controller was plugged in or out.
    void OnEvent(const SDL_Event& event);

  private:
    RumbleOutput() = default;
    void FindDevice();
    void CloseDevice();
    struct Device;
    std::unique_ptr<Device> device_;
    unsigned subsystems_ = 0;
};

}  // namespace Engine::SdlDetail
