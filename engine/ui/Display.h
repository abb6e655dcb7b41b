#pragma once
#include <cstdint>

namespace Engine::Ui {

// A refresh rate as a fraction (60000/1001 for 59.94 Hz); 0/0 while unknown.
struct RefreshRate {
    uint32_t numerator = 0;
    uint32_t denominator = 0;
};

// The window (or the offscreen picture) as the backend reports it: its size in pixels, its
// density and the refresh rate of the screen it is on; and what the game asks of the screen:
// the frame rate the backend paces to and whether the screen may dim. The user interface maps
// its canvases onto the size. Headless runs keep the default portrait size and pace nothing.
class Display {
  public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;
    static constexpr float kDefaultDpi = 160.0f;
    // SleepTimeout(): the screen never dims while the game runs.
    static constexpr int kNeverSleep = -1;

    static int Width() { return width_; }
    static int Height() { return height_; }
    static float Dpi() { return dpi_; }
    // Sizes below one pixel are taken as one.
    static void SetSize(int width, int height);
    static void SetDpi(float dpi) { dpi_ = dpi > 0 ? dpi : kDefaultDpi; }
    static RefreshRate Refresh() { return refresh_; }
    static void SetRefresh(RefreshRate rate) { refresh_ = rate; }

    // Frames a second the window paces itself to; 0 or less: as fast as presenting allows.
    static int TargetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
    // kNeverSleep keeps the screen on; any other value leaves dimming to the system.
    static int SleepTimeout() { return sleepTimeout_; }
    static void SetSleepTimeout(int timeout) { sleepTimeout_ = timeout; }

    static void Reset();

  private:
    static inline int width_ = kDefaultWidth;
    static inline int height_ = kDefaultHeight;
    static inline float dpi_ = kDefaultDpi;
    static inline RefreshRate refresh_{};
    static inline int targetFrameRate_ = 0;
    static inline int sleepTimeout_ = 0;
};

}  // namespace Engine::Ui
