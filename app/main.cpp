// The command line: parses the options, loads the content and runs the game in the chosen mode.
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/ArgumentChecks.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/RunModes.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/io/DataPaths.h"
#include "engine/io/LogFile.h"
#include "engine/io/Prefs.h"
#include "engine/io/SceneLoader.h"
#include "engine/io/ScratchDirectory.h"
#include "engine/media/MediaSystems.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/System.h"
#include "engine/ui/tween/Tweens.h"
#include "game/GameMain.h"
#include "game/ProgressLines.h"
#include "game/autoplay/AutoplaySession.h"
#include "game/gameplay/data/ContentCheck.h"
#include "game/template/core/UIManager.h"

namespace {

constexpr const char* kUsage = R"(Usage: lanehold [options]
  (no mode)                play in a window
  --headless               run without a window (--seconds S, default 10)
  --screenshot FILE        render offscreen to a PNG (--frames N, --size WxH)
  --window-screenshot FILE play in a window and write its picture after --frames N, then quit
  --check-content          validate the content and exit (0 when it has no fault)
  --autoplay               the autoplayer plays (--taps-per-second R, default 5); headless, it
                           writes a JSON report (--report FILE, default standard output);
                           between levels it equips, merges and buys (--meta on|off, default on)
common options:
  --seed N                 seed of the random source (default 0)
  --data-dir DIR           where progress is stored. A window run uses the player's save in
                           $XDG_DATA_HOME/lanehold by default and writes its log there
                           (lanehold.log, the run before in lanehold.log.1); --headless and
                           --screenshot runs use a fresh temporary directory, removed at exit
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
    Engine::SceneLoader::LoadNow(world, Lanehold::StartUpScene());
    std::optional<Lanehold::AutoplaySession> autoplay;
    if (options.autoplay) {
        autoplay.emplace(world, options.tapsPerSecond, options.meta);
    }
    const auto wallStart = std::chrono::steady_clock::now();
    loop.RunFor(options.seconds);
    if (autoplay) {
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallStart;
        if (!autoplay->Finish(options.report,
                              {options.seed, options.tapsPerSecond, Engine::Clock::TimeExact(),
                               wall.count(), options.meta})) {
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
    Engine::SceneLoader::LoadNow(world, Lanehold::StartUpScene());
    if (options.autoplay) {
        // To be watched: it plays in the window, with no report.
        Lanehold::AutoplaySession(world, options.tapsPerSecond, options.meta);
    }
}

// A window run logs everything to lanehold.log in its data directory and tells the terminal
// only of warnings and errors, leaving out the game's progress traces written at error level.
std::unique_ptr<Engine::LogFile> LogToFileAndTerminal(const std::filesystem::path& dataDir) {
    std::string error;
    std::unique_ptr<Engine::LogFile> file = Engine::LogFile::Open(dataDir, error);
    if (!file) {
        Engine::Log::Warning(error + "; the log goes to the terminal only");
        return nullptr;
    }
    Engine::LogFile* out = file.get();
    Engine::Log::SetSink([out](Engine::LogLevel level, std::string_view text) {
        out->Write(level, text);
        if (level != Engine::LogLevel::Info && !Lanehold::ProgressLines::Matches(text)) {
            Engine::Log::DefaultSink(level, text);
        }
    });
    return file;
}

int RunWindow(const Lanehold::LaunchOptions& options, const std::filesystem::path& dataDir) {
    const std::unique_ptr<Engine::LogFile> log = LogToFileAndTerminal(dataDir);
    Engine::World world;
    Engine::WindowRunOptions run;
    run.window.width = options.width;
    run.window.height = options.height;
    run.window.font = options.font;
    if (!options.windowScreenshot.empty()) {
        run.frames = options.frames;
        run.screenshot = options.windowScreenshot;
    }
    // Away from play (paused, a menu, an end screen) a still picture lets the window rest.
    run.mayRest = [] { return !UISystems::UIManager::IsGame(); };
    Engine::PhysicsWorld physics(world);
    const int status = Engine::RunWindow(
        world, run, [&](Engine::MainLoop& loop) { SetUpLoop(world, loop, physics, options); });
    Engine::Log::SetSink(&Engine::Log::DefaultSink);
    return status;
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
    using Lanehold::ArgumentChecks;
    Lanehold::LaunchOptions options;
    bool metaGiven = false;
    std::string mode;  // the flag that chose the mode: one per run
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
        std::optional<std::string> problem;
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (arg == "--version") {
            std::printf("lanehold %s\n", LANEHOLD_VERSION);
            return 0;
        } else if (arg == "--headless") {
            problem = ArgumentChecks::Mode(mode, arg);
            options.mode = Lanehold::LaunchOptions::Mode::Headless;
        } else if (arg == "--check-content") {
            problem = ArgumentChecks::Mode(mode, arg);
            options.mode = Lanehold::LaunchOptions::Mode::CheckContent;
        } else if (arg == "--screenshot") {
            if (!value(v)) {
                return UsageError("--screenshot needs a file");
            }
            problem = ArgumentChecks::Mode(mode, arg);
            problem = problem ? problem : ArgumentChecks::Path(arg, v);
            options.mode = Lanehold::LaunchOptions::Mode::Screenshot;
            options.screenshot = std::string(v);
        } else if (arg == "--window-screenshot") {
            if (!value(v)) {
                return UsageError("--window-screenshot needs a file");
            }
            problem = ArgumentChecks::Mode(mode, arg);
            problem = problem ? problem : ArgumentChecks::Path(arg, v);
            options.mode = Lanehold::LaunchOptions::Mode::Window;
            options.windowScreenshot = std::string(v);
        } else if (arg == "--seconds") {
            if (!value(v)) {
                return UsageError("--seconds needs a number of seconds");
            }
            problem = ArgumentChecks::Seconds(v, options.seconds);
        } else if (arg == "--frames") {
            if (!value(v) || !ParseNumber(v, options.frames) || options.frames < 1) {
                return UsageError("--frames needs a positive number");
            }
        } else if (arg == "--size") {
            if (!value(v)) {
                return UsageError("--size needs WIDTHxHEIGHT, e.g. 540x960");
            }
            problem = ArgumentChecks::Size(v, options.width, options.height);
        } else if (arg == "--seed") {
            if (!value(v) || !ParseNumber(v, options.seed)) {
                return UsageError("--seed needs a whole number");
            }
            options.seedGiven = true;
        } else if (arg == "--data-dir") {
            if (!value(v)) {
                return UsageError("--data-dir needs a directory");
            }
            problem = ArgumentChecks::Path(arg, v);
            options.dataDir = std::string(v);
        } else if (arg == "--content") {
            if (!value(v)) {
                return UsageError("--content needs a directory");
            }
            problem = ArgumentChecks::Path(arg, v);
            options.contentDir = std::string(v);
        } else if (arg == "--autoplay") {
            options.autoplay = true;
        } else if (arg == "--taps-per-second") {
            if (!value(v) || !ParseNumber(v, options.tapsPerSecond) ||
                !(options.tapsPerSecond >= 0 && options.tapsPerSecond <= 1000)) {
                return UsageError("--taps-per-second needs a number from 0 to 1000");
            }
        } else if (arg == "--meta") {
            if (!value(v) || (v != "on" && v != "off")) {
                return UsageError("--meta needs on or off");
            }
            options.meta = v == "on";
            metaGiven = true;
        } else if (arg == "--report") {
            if (!value(v) || v.empty()) {
                return UsageError("--report needs a file");
            }
            options.report = std::string(v);
        } else if (arg == "--font") {
            if (!value(v)) {
                return UsageError("--font needs a file");
            }
            problem = ArgumentChecks::Path(arg, v);
            options.font = std::string(v);
        } else {
            return UsageError("unknown option " + std::string(arg));
        }
        if (problem) {
            return UsageError(*problem);
        }
    }

    if (!options.autoplay && (!options.report.empty() || metaGiven)) {
        return UsageError("--report goes with --autoplay");
    }
    Engine::DataPaths::SetContentDir(options.contentDir.empty()
                                         ? std::filesystem::path(LANEHOLD_CONTENT_DIR)
                                         : options.contentDir);
    // The build's generated assets: the sounds and music (the sound table reads their
    // lengths) and the pictures (panels, icons, backgrounds).
    Engine::DataPaths::SetAssetDir(LANEHOLD_ASSET_DIR);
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

    // Only a window run plays on the player's save unless told otherwise: a headless or
    // screenshot run must not, say, mark the first launch as done.
    std::optional<Engine::ScratchDirectory> scratch;
    std::filesystem::path dataDir = options.dataDir;
    if (dataDir.empty()) {
        if (options.mode == Lanehold::LaunchOptions::Mode::Window) {
            dataDir = Engine::Prefs::DefaultDirectory();
        } else {
            scratch.emplace();
            if (scratch->Path().empty()) {
                std::fprintf(stderr, "lanehold: %s\n", scratch->Error().c_str());
                return 1;
            }
            dataDir = scratch->Path();
        }
    }
    Engine::Prefs::Open(dataDir / "prefs.json");
    int status = 0;
    switch (options.mode) {
        case Lanehold::LaunchOptions::Mode::CheckContent:
            break;
        case Lanehold::LaunchOptions::Mode::Headless:
            status = RunHeadless(options);
            break;
        case Lanehold::LaunchOptions::Mode::Screenshot:
            status = RunScreenshot(options);
            break;
        case Lanehold::LaunchOptions::Mode::Window:
            status = RunWindow(options, dataDir);
            break;
    }
    // Nothing may write into the temporary directory once it is gone.
    Engine::Prefs::Close();
    return status;
}
