#pragma once
#include <functional>

namespace Engine {

class MainLoop;

struct PageRunOptions {
    // > 0: the game stops after this many frames and the picture of the last one stays.
    int frames = 0;
    // Frames played in each of the browser's animation frames: more than one plays a fixed-step
    // page faster than the display (the same frames, only sooner).
    int framesPerPaint = 1;
    // Asked after each frame: true stops the game there, as `frames` does.
    std::function<bool()> until;
    // The data directory is in the browser's storage (IndexedDB): written back after each
    // commit of the store.
    bool persistent = true;
};

// Hands the loop's frames to the browser's animation frames and returns at once. The loop (and
// the run it belongs to) must live on: the page's frames use it after the caller returns.
void RunInPage(MainLoop& loop, const PageRunOptions& options);
// The page's frames have stopped (the frames were played, `until` held or the run ended).
bool PageRunStopped();

}  // namespace Engine
