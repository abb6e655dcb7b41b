#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/backend/Backend.h"

namespace Engine {

struct WindowSettings {
    int width = 540;
    int height = 960;
    std::filesystem::path font;  // empty: DejaVu Sans from fonts-dejavu-core
    std::string title = "Lanehold";
    std::filesystem::path icon;  // a PNG for the window's icon; empty or unreadable: none
    bool vsync = true;
    bool audio = true;
};

// The game in a real window: a resizable portrait window whose 9:16 canvas is letterboxed,
// mouse and touch as pointers of the user interface, the keyboard for input fields and for the
// key shortcuts (Escape, Space, 1 to 3), sound through SDL_mixer (silent, with one warning,
// when there is no audio device), haptic pulses on a rumble device where there is one (silently
// none otherwise). Frames last the measured real time (the clocks clamp it). The screen stays
// on while the display's sleep timeout says so.
//
// Pacing: frames follow the display's refresh through vsync; where vsync does not hold the
// backend waits out each refresh itself (60 Hz when the display reports no rate). A frame-rate
// target below the refresh (Display::TargetFrameRate) is waited out the same way. Resting: once
// the game allows it (SetRestAllowed) and the picture has not changed for a while, the window
// waits for input, waking a few times a second so that the game's clocks go on; any input or
// a changed picture brings back full speed at once. A window with no display is refused: SDL's
// offscreen and dummy drivers would play to nobody.
class SdlBackend : public Backend {
  public:
    enum class OpenFailure { None, NoDisplay, Font, Other };

    // Opens the window; none with the reason (and its kind) when it cannot.
    static std::unique_ptr<SdlBackend> Open(const WindowSettings& settings, std::string& error,
                                            OpenFailure& failure);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    bool PollInput() override;
    double FrameDelta() override;
    void Present(World& world) override;

    void RequestQuit() { quit_ = true; }
    // Asked each frame whether the game is somewhere it may rest (paused, on a menu); never
    // when unset.
    void SetRestAllowed(std::function<bool()> mayRest) { mayRest_ = std::move(mayRest); }
    // Frames of an unchanged picture before the window rests, and the longest sleep then.
    static constexpr int kStillFramesToRest = 30;
    static constexpr int kRestWaitMilliseconds = 250;
    bool HasAudio() const;
    // The next presented frame, as drawn in the window, is also written to `file`.
    void CaptureNextFrame(std::filesystem::path file);
    // After a capture: whether it was written, and why not.
    bool CaptureWritten() const { return captureWritten_; }
    const std::string& CaptureError() const { return captureError_; }

  private:
    struct Impl;
    explicit SdlBackend(std::unique_ptr<Impl> impl);
    void PushShortcut(int keycode);
    std::unique_ptr<Impl> impl_;
    std::function<bool()> mayRest_;
    std::filesystem::path capture_;
    std::string captureError_;
    bool captureWritten_ = false;
    bool quit_ = false;
};

}  // namespace Engine
