#include "engine/runtime/Runtime.h"

#include "engine/backend/Backend.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/io/DataPaths.h"
#include "engine/io/Prefs.h"
#include "engine/media/MediaSystems.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/MainLoop.h"
#include "engine/runtime/ProcessState.h"
#include "engine/ui/Display.h"
#include "engine/ui/KeyShortcut.h"
#include "engine/ui/System.h"
#include "engine/ui/tween/Tweens.h"

namespace Engine {

// The order of a run's creation. Each step may use what the steps before it made:
//  1. Every class-wide state as a fresh process has it (ResetProcessState): the clocks, the
//     random source, the user interface's pointer state and input queues, the tween store, the
//     audio queue, the sprite cache, the scene loader's scenes, the stored preferences (closed),
//     the log (standard error), and the game's own registered state.
//  2. The log's sink: from here on every line goes where the run wants it.
//  3. The data paths: content and assets.
//  4. The random source, seeded.
//  5. The display the user interface lays out for.
//  6. The stored preferences, on their file or in memory.
//  (the caller's own: content loaded, a window opened)
//  7. The backend, taken over by Start().
//  8. The world, with its scheduler.
//  9. The main loop, over the world on the backend.
// 10. The physics world.
// 11. The frame systems, in this order, which is the order their handlers run in within a
//     phase (replays depend on it): physics contacts, the user interface's pointer dispatch, key
//     shortcuts, the user interface's tweens, the caller's runners, the media systems
//     (particles, trails, audio).
// The teardown is the reverse: the world quits (every component hears it while every service
// still stands), then the physics, the loop, the world and the backend go, then the
// preferences close and every class-wide state is fresh again (steps 6 to 1 in one reset).
Runtime::Runtime(const RuntimeSettings& settings) {
    ResetProcessState();     // 1
    if (settings.logSink) {  // 2
        Log::SetSink(settings.logSink);
    }
    if (!settings.contentDir.empty()) {  // 3
        DataPaths::SetContentDir(settings.contentDir);
    }
    if (!settings.assetDir.empty()) {
        DataPaths::SetAssetDir(settings.assetDir);
    }
    Random::Seed(settings.seed);                                  // 4
    if (settings.canvasWidth > 0 && settings.canvasHeight > 0) {  // 5
        Ui::Display::SetSize(settings.canvasWidth, settings.canvasHeight);
    }
    if (!settings.prefsFile.empty()) {  // 6
        prefsOpen_ = Prefs::Open(settings.prefsFile, settings.prefsFlushed);
    }
}

void Runtime::Start(std::unique_ptr<Backend> backend,
                    const std::function<void(FramePhases&)>& runners) {
    backend_ = std::move(backend);                           // 7
    world_ = std::make_unique<World>();                      // 8
    loop_ = std::make_unique<MainLoop>(*world_, *backend_);  // 9
    physics_ = std::make_unique<PhysicsWorld>(*world_);      // 10
    physics_->InstallInto(*loop_);                           // 11
    Ui::System::InstallInto(*loop_);
    Ui::KeyShortcut::InstallInto(*loop_);
    Ui::Tweens::InstallInto(*loop_);
    if (runners) {
        runners(*loop_);
    }
    MediaSystems::Install(*loop_);
}

Runtime::~Runtime() {
    if (world_ && !world_->IsQuitting()) {
        world_->Quit();
    }
    physics_.reset();
    loop_.reset();
    world_.reset();
    backend_.reset();
    ResetProcessState();
}

}  // namespace Engine
