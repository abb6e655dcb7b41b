// The page's entry: assembles the run through GameRuntime like every other run, on the web
// backend. The page passes its options as arguments (index.html reads them off the address):
//   --fixed          frames of exactly 1/60 s (plays as a headless run does)
//   --frames N       stop after N frames and keep the last picture
//   --fresh          a data directory in memory, as a first launch (else the browser's storage)
//   --seed N         seed of the random source (default 0)
//   --autoplay       the autoplayer plays, as natively (five taps a second, buying between
//                    levels, heroes first)
//   --scene-state S  driven to one screen or moment, as the look book's pictures, and stopped
//                    there once it has settled (on a first launch in memory)
//   --speed N        N frames in each of the browser's animation frames (with --fixed: the same
//                    frames, sooner)
//   --bench NAME     the combat frame benchmark instead of the game (combat300:
//   app/web/PageBench.h)
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "app/web/PageBench.h"
#include "engine/backend/web/PageRun.h"
#include "engine/backend/web/WebBackend.h"
#include "engine/core/CharConv.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/io/Prefs.h"
#include "engine/io/SceneLoader.h"
#include "game/GameMain.h"
#include "game/GameRuntime.h"
#include "game/autoplay/SceneStateDirector.h"
#include "game/gameplay/core/PlayerController.h"
#include "game/gameplay/core/PlayerStatsManager.h"
#include "game/template/core/PlayerPrefsManager.h"

// Asked by the page's tests.
extern "C" {
int lanehold_frame() {
    return static_cast<int>(Engine::Clock::FrameCount());
}
// 1 once play has begun (the game scene, past the loading scene).
int lanehold_in_game() {
    return Engine::SceneLoader::ActiveScene() == Lanehold::FirstScene() ? 1 : 0;
}
// 1 when the tutorial step `id` is stored as done.
int lanehold_tutorial_done(int id) {
    return UISystems::PlayerPrefsManager::GetTutorial(id) != 0 ? 1 : 0;
}
// 1 once the page's frames have stopped (--frames, or the scene state reached).
int lanehold_stopped() {
    return Engine::PageRunStopped() ? 1 : 0;
}
double lanehold_experience() {
    const Korvex::PlayerStatsManager* stats = Korvex::PlayerController::StatsManager();
    return stats ? stats->CurrentExperience() : -1.0;
}
}

int main(int argc, char** argv) {
    Engine::PageRunOptions page;
    double fixedDelta = 0;
    uint64_t seed = 0;
    bool autoplay = false;
    std::string sceneState;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--fixed") {
            fixedDelta = 1.0 / 60.0;
        } else if (arg == "--fresh") {
            page.persistent = false;
        } else if (arg == "--autoplay") {
            autoplay = true;
        } else if (arg == "--scene-state" && i + 1 < argc) {
            sceneState = argv[++i];
            if (!Lanehold::SceneStateDirector::Known(sceneState)) {
                std::fprintf(stderr, "lanehold: no scene state \"%s\" (%s)\n", sceneState.c_str(),
                             Lanehold::SceneStateDirector::Names().c_str());
                return 2;
            }
            page.persistent = false;  // it plays on a save of its own
        } else if (arg == "--speed" && i + 1 < argc) {
            if (!Engine::ParseWhole(argv[++i], page.framesPerPaint) || page.framesPerPaint < 1 ||
                page.framesPerPaint > 100) {
                std::fprintf(stderr, "lanehold: --speed needs a number from 1 to 100, not \"%s\"\n",
                             argv[i]);
                return 2;
            }
        } else if (arg == "--bench" && i + 1 < argc) {
            return Lanehold::PageBench::Run(argv[++i]);
        } else if ((arg == "--frames" || arg == "--seed") && i + 1 < argc) {
            const bool ok = arg == "--frames"
                                ? Engine::ParseWhole(argv[++i], page.frames) && page.frames > 0
                                : Engine::ParseWhole(argv[++i], seed);
            if (!ok) {
                std::fprintf(stderr, "lanehold: %s needs a number, not \"%s\"\n", arg.data(),
                             argv[i]);
                return 2;
            }
        } else {
            std::fprintf(stderr, "lanehold: unknown page option %s\n", arg.data());
            return 2;
        }
    }
    // index.html packs the content, the assets and the font at the root and mounts the save at
    // /data (IndexedDB).
    const std::filesystem::path dataDir = page.persistent ? "/data" : "/tmp/lanehold";
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    Lanehold::GameRunSettings settings;
    settings.engine.seed = seed;
    settings.engine.contentDir = "/content";
    settings.engine.assetDir = "/assets";
    settings.engine.prefsFile = dataDir / Engine::Prefs::FileName;
    settings.autoplay = autoplay;
    if (!sceneState.empty()) {
        settings.beforeScene = [sceneState] {
            Lanehold::SceneStateDirector::PrepareSave(sceneState);
        };
    }
    settings.openBackend = [fixedDelta]() -> std::unique_ptr<Engine::Backend> {
        std::string error;
        std::unique_ptr<Engine::WebBackend> backend =
            Engine::WebBackend::Open("/fonts/DejaVuSans.ttf", fixedDelta, error);
        if (!backend) {
            Engine::Log::Error(error);
        }
        return backend;
    };
    // The page's frames go on after main returns: the run lives on with them.
    static std::unique_ptr<Lanehold::GameRuntime> game;
    game = std::make_unique<Lanehold::GameRuntime>(std::move(settings));
    if (!game->Started()) {
        if (!game->Content().Ok()) {
            std::fprintf(stderr, "lanehold: content error: %s\n",
                         game->Content().Faults().front().ToString().c_str());
        }
        return 2;
    }
    if (!sceneState.empty()) {
        static Engine::Ref<Lanehold::SceneStateDirector> director;
        director = &Lanehold::SceneStateDirector::Join(game->GetWorld(), sceneState);
        page.until = [] { return director && director->Done(); };
    }
    Engine::RunInPage(game->Loop(), page);
    return 0;
}
