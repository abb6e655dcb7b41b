// The command line: parses the options, loads the content and runs the game in the chosen mode.
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/RunModes.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/io/DataPaths.h"
#include "engine/io/Prefs.h"
#include "engine/io/SceneLoader.h"
#include "engine/media/MediaSystems.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/System.h"
#include "engine/ui/tween/Tweens.h"
#include "game/GameMain.h"
#include "game/autoplay/AutoplaySession.h"
#include "game/gameplay/data/ContentCheck.h"

namespace {

constexpr const char* kUsage = R"(Usage: lanehold [options]
  (no mode)                play in a window
  --headless               run without a window (--seconds S, default 10)
  --screenshot FILE        render offscreen to a PNG (--frames N, --size WxH)
  --window-screenshot FILE play in a window and write its picture after --frames N, then quit
  --check-content          validate the content and exit (0 when it has no fault)
  --autoplay               the autoplayer plays (--taps-per-second R, default 5); headless, it
                           writes a JSON report (--report FILE, default standard output)
common options:
  --seed N                 seed of the random source (default 0)
  --data-dir DIR           where progress is stored (default $XDG_DATA_HOME/lanehold)
  --content DIR            the content directory
  --font FILE              the font for texts
  --help, --version
)";

int UsageError(const std::string& message) {
    std::fprintf(stderr, "lanehold: %s\n%s", message.c_str(), kUsage);
    return 2;
}

template <class T>
bool ParseNumber(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end;
}

bool ParseSize(std::string_view text, int& w, int& h) {
    const size_t x = text.find('x');
    return x != std::string_view::npos && ParseNumber(text.substr(0, x), w) &&
           ParseNumber(text.substr(x + 1), h) && w > 0 && h > 0;
}

int RunHeadless(const Lanehold::LaunchOptions& options) {
    // Log lines go to standard output, so that a run can be compared byte for byte.
    Engine::Log::SetSink([](Engine::LogLevel level, std::string_view text) {
        const std::string_view name = Engine::Log::LevelName(level);
        std::fwrite("[", 1, 1, stdout);
        std::fwrite(name.data(), 1, name.size(), stdout);
        std::fwrite("] ", 1, 2, stdout);
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fwrite("\n", 1, 1, stdout);
    });
    Engine::World world;
    Engine::HeadlessBackend backend;
    Engine::MainLoop loop(world, backend);
    Engine::PhysicsWorld physics(world);
    Lanehold::InstallFrameSystems(loop, physics);
    Engine::SceneLoader::LoadNow(world, Lanehold::FirstScene());
    std::optional<Lanehold::AutoplaySession> autoplay;
    if (options.autoplay) {
        autoplay.emplace(world, options.tapsPerSecond);
    }
    const auto wallStart = std::chrono::steady_clock::now();
    loop.RunFor(options.seconds);
    if (autoplay) {
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallStart;
        if (!autoplay->Finish(options.report, {options.seed, options.tapsPerSecond,
                                               Engine::Clock::TimeExact(), wall.count()})) {
            world.Quit();
            return 1;
        }
    }
    world.Quit();
    std::printf("frames=%lld game_seconds=%.3f\n",
                static_cast<long long>(Engine::Clock::FrameCount()),
                static_cast<double>(Engine::Clock::Time()));
    return 0;
}

// The per-frame systems and the first scene, for the window and screenshot runs.
void SetUpLoop(Engine::World& world, Engine::MainLoop& loop, Engine::PhysicsWorld& physics,
               const Lanehold::LaunchOptions& options) {
    Lanehold::InstallFrameSystems(loop, physics);
    Engine::SceneLoader::LoadNow(world, Lanehold::FirstScene());
    if (options.autoplay) {
        // To be watched: it plays in the window, with no report.
        Lanehold::AutoplaySession(world, options.tapsPerSecond);
    }
}

int RunWindow(const Lanehold::LaunchOptions& options) {
    Engine::World world;
    Engine::WindowRunOptions run;
    run.window.width = options.width;
    run.window.height = options.height;
    run.window.font = options.font;
    if (!options.windowScreenshot.empty()) {
        run.frames = options.frames;
        run.screenshot = options.windowScreenshot;
    }
    Engine::PhysicsWorld physics(world);
    return Engine::RunWindow(
        world, run, [&](Engine::MainLoop& loop) { SetUpLoop(world, loop, physics, options); });
}

int RunScreenshot(const Lanehold::LaunchOptions& options) {
    Engine::World world;
    Engine::ScreenshotRunOptions run;
    run.file = options.screenshot;
    run.frames = options.frames;
    run.width = options.width;
    run.height = options.height;
    run.font = options.font;
    Engine::PhysicsWorld physics(world);
    return Engine::RunScreenshot(
        world, run, [&](Engine::MainLoop& loop) { SetUpLoop(world, loop, physics, options); });
}

}  // namespace

int main(int argc, char** argv) {
    Lanehold::LaunchOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto value = [&](std::string_view& out) {
            if (i + 1 >= argc) {
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string_view v;
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (arg == "--version") {
            std::printf("lanehold %s\n", LANEHOLD_VERSION);
            return 0;
        } else if (arg == "--headless") {
            options.mode = Lanehold::LaunchOptions::Mode::Headless;
        } else if (arg == "--check-content") {
            options.mode = Lanehold::LaunchOptions::Mode::CheckContent;
        } else if (arg == "--screenshot") {
            if (!value(v)) {
                return UsageError("--screenshot needs a file");
            }
            options.mode = Lanehold::LaunchOptions::Mode::Screenshot;
            options.screenshot = std::string(v);
        } else if (arg == "--window-screenshot") {
            if (!value(v)) {
                return UsageError("--window-screenshot needs a file");
            }
            options.mode = Lanehold::LaunchOptions::Mode::Window;
            options.windowScreenshot = std::string(v);
        } else if (arg == "--seconds") {
            if (!value(v) || !ParseNumber(v, options.seconds) || options.seconds < 0) {
                return UsageError("--seconds needs a number of seconds");
            }
        } else if (arg == "--frames") {
            if (!value(v) || !ParseNumber(v, options.frames) || options.frames < 1) {
                return UsageError("--frames needs a positive number");
            }
        } else if (arg == "--size") {
            if (!value(v) || !ParseSize(v, options.width, options.height)) {
                return UsageError("--size needs WIDTHxHEIGHT, e.g. 540x960");
            }
        } else if (arg == "--seed") {
            if (!value(v) || !ParseNumber(v, options.seed)) {
                return UsageError("--seed needs a whole number");
            }
            options.seedGiven = true;
        } else if (arg == "--data-dir") {
            if (!value(v)) {
                return UsageError("--data-dir needs a directory");
            }
            options.dataDir = std::string(v);
        } else if (arg == "--content") {
            if (!value(v)) {
                return UsageError("--content needs a directory");
            }
            options.contentDir = std::string(v);
        } else if (arg == "--autoplay") {
            options.autoplay = true;
        } else if (arg == "--taps-per-second") {
            if (!value(v) || !ParseNumber(v, options.tapsPerSecond) ||
                !(options.tapsPerSecond >= 0 && options.tapsPerSecond <= 1000)) {
                return UsageError("--taps-per-second needs a number from 0 to 1000");
            }
        } else if (arg == "--report") {
            if (!value(v) || v.empty()) {
                return UsageError("--report needs a file");
            }
            options.report = std::string(v);
        } else if (arg == "--font") {
            if (!value(v)) {
                return UsageError("--font needs a file");
            }
            options.font = std::string(v);
        } else {
            return UsageError("unknown option " + std::string(arg));
        }
    }

    if (!options.autoplay && !options.report.empty()) {
        return UsageError("--report goes with --autoplay");
    }
    Engine::DataPaths::SetContentDir(options.contentDir.empty()
                                         ? std::filesystem::path(LANEHOLD_CONTENT_DIR)
                                         : options.contentDir);
    Engine::Random::Seed(options.seed);
    Lanehold::RegisterScenes();

    if (options.mode == Lanehold::LaunchOptions::Mode::CheckContent) {
        return Korvex::RunContentCheck(std::cout);
    }
    // Broken content stops the start with the first fault: a level built on it would be wrong.
    const Engine::ContentReport report = Korvex::LoadContentAtStartUp();
    if (!report.Ok()) {
        std::fprintf(stderr, "lanehold: content error: %s\n",
                     report.Faults().front().ToString().c_str());
        if (report.Faults().size() > 1) {
            std::fprintf(stderr, "lanehold: %zu more; run --check-content to list them all\n",
                         report.Faults().size() - 1);
        }
        return 2;
    }

    const std::filesystem::path dataDir =
        options.dataDir.empty() ? Engine::Prefs::DefaultDirectory() : options.dataDir;
    switch (options.mode) {
        case Lanehold::LaunchOptions::Mode::CheckContent:
            return 0;
        case Lanehold::LaunchOptions::Mode::Headless:
            // An autoplayed run without a data dir plays a fresh save kept in memory only.
            if (!options.autoplay || !options.dataDir.empty()) {
                Engine::Prefs::Open(dataDir / "prefs.json");
            }
            return RunHeadless(options);
        case Lanehold::LaunchOptions::Mode::Screenshot:
            Engine::Prefs::Open(dataDir / "prefs.json");
            return RunScreenshot(options);
        case Lanehold::LaunchOptions::Mode::Window:
            Engine::Prefs::Open(dataDir / "prefs.json");
            return RunWindow(options);
    }
    return 0;
}
