#pragma once

namespace Engine::Ui {

// The size of the window (or the offscreen picture) in pixels, as the backend reports it. The
// user interface maps its canvases onto it. Headless runs keep the default portrait size.
class Display {
  public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;
    static constexpr float kDefaultDpi = 160.0f;

    static int Width() { return width_; }
    static int Height() { return height_; }
    static float Dpi() { return dpi_; }
    // Sizes below one pixel are taken as one.
    static void SetSize(int width, int height);
    static void SetDpi(float dpi) { dpi_ = dpi > 0 ? dpi : kDefaultDpi; }
    static void Reset();

  private:
    static inline int width_ = kDefaultWidth;
    static inline int height_ = kDefaultHeight;
    static inline float dpi_ = kDefaultDpi;
};

}  // namespace Engine::Ui
