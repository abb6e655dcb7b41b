/*
 * Drives the main loop from the browser's animation callback. RunInPage fills the one shared state
 * and registers Frame, which then plays frames until a stop condition holds and writes new commits
 * to browser storage.
 */
#include "engine/backend/web/PageRun.h"

#include <cstdint>

#include <emscripten/emscripten.h>

#include "engine/core/Clock.h"
#include "engine/io/Prefs.h"
#include "engine/runtime/MainLoop.h"

namespace Engine {

namespace {

// What the page's frames play; set once.
struct PageRun {
    MainLoop* loop = nullptr;
    PageRunOptions options;
    uint64_t commits = 0;
    bool stopped = false;
};

// The callback takes no arguments, so its state lives in this one static object.
PageRun& Run() {
    static PageRun run;
    return run;
}

void Frame() {
    PageRun& run = Run();
    // Once stopped, the callback still fires but plays no frame.
    for (int i = 0; i < run.options.framesPerPaint && !run.stopped; ++i) {
        if (!run.loop->RunFrame() ||
            (run.options.frames > 0 && Clock::FrameCount() >= run.options.frames) ||
            (run.options.until && run.options.until())) {
            run.stopped = true;
        }
    }
    // Each commit of the store goes to the browser's storage at once: a closed tab keeps it.
    if (run.options.persistent && Prefs::Commits() != run.commits) {
        run.commits = Prefs::Commits();
        EM_ASM({
            FS.syncfs(
                false, function(err) {
                    if (err)
                        console.warn("lanehold: the save did not reach the browser's storage", err);
                });
        });
    }
}

}  // namespace

void RunInPage(MainLoop& loop, const PageRunOptions& options) {
    PageRun& run = Run();
    run.loop = &loop;
    run.options = options;
    run.commits = Prefs::Commits();
    // A rate of 0 means requestAnimationFrame; the last 0 makes the call return instead of
    // simulating an endless loop.
    emscripten_set_main_loop(Frame, 0, 0);
}

bool PageRunStopped() {
    return Run().stopped;
}

}  // namespace Engine
