#pragma once
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/backend/sdl/SdlBackend.h"

namespace Engine {

class MainLoop;
class World;

// Exit statuses of the two runs.
inline constexpr int kRunOk = 0;
inline constexpr int kRunFailed = 1;    // the picture could not be written
inline constexpr int kRunBadInput = 2;  // the font is missing or unusable
// No window can open here: a run-time failure like any other (3 is a diverged replay).
inline constexpr int kRunNoDisplay = kRunFailed;

struct WindowRunOptions {
    WindowSettings window;
    // > 0: stop after this many frames; with `screenshot` set, the last one is written there.
    int frames = 0;
    std::filesystem::path screenshot;
    // Whether the game is where the window may rest while its picture stands still (see
    // SdlBackend); unset: never.
    std::function<bool()> mayRest;
};
// Opens the window of a window run; none when it cannot, with the failure logged and the run's
// exit status in `status`.
std::unique_ptr<SdlBackend> OpenWindow(const WindowRunOptions& options, int& status);
// Plays the loop in its window until it is closed (or the frames are done). Every failure is
// logged.
int PlayWindow(MainLoop& loop, SdlBackend& window, const WindowRunOptions& options);

struct ScreenshotRunOptions {
    std::filesystem::path file;
    int frames = 1;
    int width = 540;
    int height = 960;
    std::filesystem::path font;
    // Checked after each frame: once it holds, the picture is of that frame (`frames` is then
    // only the most the run may take). Unset: all `frames` frames.
    std::function<bool()> until;
};
// The software renderer of a screenshot run; none when it cannot be made, with the failure
// logged and the run's exit status in `status`. Needs no display.
std::unique_ptr<OffscreenRenderer> OpenOffscreen(const ScreenshotRunOptions& options, int& status);
// Runs `frames` frames (of the headless backend's 1/60 s; fewer when the loop's tap ends the
// run), then draws the last one and writes it as a PNG. The user interface lays out for the
// picture's size: the run's display is set to it before its first frame.
int PlayScreenshot(MainLoop& loop, World& world, OffscreenRenderer& renderer,
                   const ScreenshotRunOptions& options);

}  // namespace Engine
