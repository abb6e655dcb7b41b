#include "engine/backend/web/PageRun.h"

#include <memory>

#include <emscripten/emscripten.h>

#include "engine/backend/web/WebBackend.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/MainLoop.h"
#include "engine/io/Prefs.h"

namespace Engine {

namespace {

// What the page's frames play with; made once and kept for the page's life.
struct PageRun {
    World* world = nullptr;
    PageRunOptions options;
    std::unique_ptr<WebBackend> backend;
    std::unique_ptr<MainLoop> loop;
    uint64_t commits = 0;
    bool stopped = false;
};

PageRun& Run() {
    static PageRun run;
    return run;
}

void Frame() {
    PageRun& run = Run();
    if (run.stopped) {
        return;
    }
    if (!run.loop->RunFrame() ||
        (run.options.frames > 0 && Clock::FrameCount() >= run.options.frames)) {
        run.stopped = true;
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

int RunInPage(World& world, const PageRunOptions& options,
              const std::function<void(MainLoop&)>& setup) {
    PageRun& run = Run();
    std::string error;
    run.backend = WebBackend::Open(options.font.string(), options.fixedDelta, error);
    if (!run.backend) {
        Log::Error(error);
        return 1;
    }
    run.world = &world;
    run.options = options;
    run.loop = std::make_unique<MainLoop>(world, *run.backend);
    if (setup) {
        setup(*run.loop);
    }
    run.commits = Prefs::Commits();
    emscripten_set_main_loop(Frame, 0, 0);
    return 0;
}

}  // namespace Engine
