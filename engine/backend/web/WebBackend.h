#pragma once
#include <memory>
#include <string>

#include "engine/backend/Backend.h"

namespace Engine {

namespace Draw {
class FramePainter;
}

// The game in a browser page: a WebGL canvas that fills the viewport at the device pixel ratio
// (following resizes and rotation; the game letterboxes its 9:16 canvas inside), touches and
// the mouse as pointers of the user interface, keys for input fields and the key shortcuts
// (Escape, Space, 1 to 3), sound through Web Audio (from the first touch). Frames last the time
// between animation frames, or exactly `fixedDelta` seconds when that is set (a page that must play
// the same as a headless run).
class WebBackend : public Backend {
  public:
    // Opens the WebGL context on the page's canvas; none, with the reason, when it cannot.
    static std::unique_ptr<WebBackend> Open(const std::string& fontFile, double fixedDelta,
                                            std::string& error);
    ~WebBackend() override;
    WebBackend(const WebBackend&) = delete;
    WebBackend& operator=(const WebBackend&) = delete;

    bool PollInput() override;
    double FrameDelta() override;
    void Present(World& world) override;

    // The canvas's size in device pixels, as last measured.
    int Width() const;
    int Height() const;
    // What the last frame drew, as a hash.
    uint64_t Fingerprint() const;

    struct Impl;

  private:
    explicit WebBackend(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace Engine
