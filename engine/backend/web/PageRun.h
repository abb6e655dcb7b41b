#pragma once
#include <filesystem>
#include <functional>
#include <string>

namespace Engine {

class MainLoop;
class World;

struct PageRunOptions {
    std::filesystem::path font = "/fonts/DejaVuSans.ttf";
    // > 0: every frame lasts exactly this long (the page then plays as a headless run does).
    double fixedDelta = 0;
    // > 0: the game stops after this many frames and the picture of the last one stays.
    int frames = 0;
    // The data directory is in the browser's storage (IndexedDB): written back after each
    // commit of the store.
    bool persistent = true;
};

// Plays in the page: opens the backend, makes the loop, calls `setup` and hands the frames to
// the browser's animation frames. Returns at once (0), or 1 with the failure logged. The world
// must live on: the page's frames use it after the caller returns.
int RunInPage(World& world, const PageRunOptions& options,
              const std::function<void(MainLoop&)>& setup);

}  // namespace Engine
