#pragma once
#include <filesystem>
#include <functional>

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

// Called once the loop exists, before the first frame: install the engine's systems and load
// the first scene.
using LoopSetup = std::function<void(MainLoop&)>;

struct WindowRunOptions {
    WindowSettings window;
    // > 0: stop after this many frames; with `screenshot` set, the last one is written there.
    int frames = 0;
    std::filesystem::path screenshot;
    // Whether the game is where the window may rest while its picture stands still (see
    // SdlBackend); unset: never.
    std::function<bool()> mayRest;
};
// Plays in a window until it is closed (or the frames are done). Every failure is logged.
int RunWindow(World& world, const WindowRunOptions& options, const LoopSetup& setup);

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
// Runs `frames` frames of 1/60 s without a window or sound (fewer when the loop's tap ends the
// run), then draws the last one with the software renderer and writes it as a PNG. Needs no
// display.
int RunScreenshot(World& world, const ScreenshotRunOptions& options, const LoopSetup& setup);

}  // namespace Engine
