#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/backend/Backend.h"

namespace Engine {

struct WindowSettings {
    int width = 540;
    int height = 960;
    std::filesystem::path font;  // empty: DejaVu Sans from fonts-dejavu-core
    std::string title = "Lanehold";
    bool vsync = true;
    bool audio = true;
};

// The game in a real window: a resizable portrait window whose 9:16 canvas is letterboxed,
// mouse and touch as pointers of the user interface, the keyboard for input fields, sound
// through SDL_mixer (silent, with one warning, when there is no audio device). Frames last the
// measured real time (the clocks clamp it).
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
    bool HasAudio() const;
    // The next presented frame, as drawn in the window, is also written to `file`.
    void CaptureNextFrame(std::filesystem::path file);
    // After a capture: whether it was written, and why not.
    bool CaptureWritten() const { return captureWritten_; }
    const std::string& CaptureError() const { return captureError_; }

  private:
    struct Impl;
    explicit SdlBackend(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
    std::filesystem::path capture_;
    std::string captureError_;
    bool captureWritten_ = false;
    bool quit_ = false;
};

}  // namespace Engine
