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
#include "app/DataLocation.h"
#include "app/ReplayCommand.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/RunModes.h"
#include "engine/core/CharConv.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/DataPaths.h"
#include "engine/io/LogFile.h"
#include "engine/io/Prefs.h"
#include "engine/io/ScratchDirectory.h"
#include "engine/replay/Recording.h"
#include "engine/replay/SessionRecorder.h"
#include "engine/replay/SessionReplayer.h"
#include "engine/runtime/MainLoop.h"
#include "engine/ui/Display.h"
#include "game/GameMain.h"
#include "game/GameRuntime.h"
#include "game/ProgressLines.h"
#include "game/autoplay/AutoplaySession.h"
#include "game/autoplay/SceneStateDirector.h"
#include "game/gameplay/data/ContentCheck.h"
#include "game/replay/GameStateDigest.h"
#include "game/template/core/UIManager.h"
#include "game/template/core/UnattendedRun.h"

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
  --scene-state NAME       with --screenshot: drive the game to one screen or moment (on a save
                           made for it) and take the picture once it has settled; --frames is
                           then the most it may take. --scene-state list names them all
  --record FILE            write a replay of the run (window, headless or screenshot)
  --replay FILE            play a replay back headless and say whether it still plays the same
                           (status 3 where it diverges); with --screenshot F --frames N its
                           picture at frame N; with --watch in the window. It runs on a fresh
                           data directory holding the recorded progress, with the recorded seed
common options:
  --seed N                 seed of the random source (default 0)
  --data-dir DIR           where progress is stored. A window run uses the player's save in
                           $XDG_DATA_HOME/lanehold by default and writes its log there
                           (lanehold.log, the run before in lanehold.log.1); --headless and
                           --screenshot runs use a fresh temporary directory, removed at exit
  --content DIR            the content directory (default: share/lanehold/content beside the
                           installed binary, or the source tree's for a built one)
  --assets DIR             the generated pictures and sounds (default: beside it, likewise)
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
    auto [p, ec] = Engine::FromChars(text.data(), end, out);
    return ec == std::errc() && p == end;
}

void WriteLogLine(std::FILE* out, Engine::LogLevel level, std::string_view text) {
    const std::string_view name = Engine::Log::LevelName(level);
    std::fwrite("[", 1, 1, out);
    std::fwrite(name.data(), 1, name.size(), out);
    std::fwrite("] ", 1, 2, out);
    std::fwrite(text.data(), 1, text.size(), out);
    std::fwrite("\n", 1, 1, out);
}

// Log lines of a headless run go to standard output, so that a run can be compared byte for
// byte.
void HeadlessSink(Engine::LogLevel level, std::string_view text) {
    WriteLogLine(stdout, level, text);
}

// A screenshot run's log goes to standard output, progress traces included; standard error
// hears only of what is really wrong.
void ScreenshotSink(Engine::LogLevel level, std::string_view text) {
    const bool wrong = level != Engine::LogLevel::Info && !Lanehold::ProgressLines::Matches(text);
    WriteLogLine(wrong ? stderr : stdout, level, text);
}

// A run that did not start: the content's first fault, or the backend's failure (already
// logged).
int NotStarted(const Lanehold::GameRuntime& game, int backendStatus) {
    const Engine::ContentReport& report = game.Content();
    if (report.Ok()) {
        return backendStatus != 0 ? backendStatus : 1;
    }
    std::fprintf(stderr, "lanehold: content error: %s\n",
                 report.Faults().front().ToString().c_str());
    if (report.Faults().size() > 1) {
        std::fprintf(stderr, "lanehold: %zu more; run --check-content to list them all\n",
                     report.Faults().size() - 1);
    }
    return 2;
}

int RunHeadless(const Lanehold::LaunchOptions& options, Lanehold::GameRuntime& game,
                bool replaying) {
    const auto wallStart = std::chrono::steady_clock::now();
    if (replaying) {
        // A replay runs as long as the recording.
        while (game.Loop().RunFrame()) {
        }
    } else {
        game.Loop().RunFor(options.seconds);
    }
    if (Lanehold::AutoplaySession* autoplay = game.Autoplay()) {
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallStart;
        if (!autoplay->Finish(options.report,
                              {options.seed, options.tapsPerSecond, Engine::Clock::TimeExact(),
                               wall.count(), options.meta})) {
            return 1;
        }
    }
    std::printf("frames=%lld game_seconds=%.3f\n",
                static_cast<long long>(Engine::Clock::FrameCount()),
                static_cast<double>(Engine::Clock::Time()));
    return 0;
}

// A window run logs everything to lanehold.log in its data directory and tells the terminal
// only of warnings and errors, leaving out the game's progress traces written at error level.
Engine::Log::Sink FileAndTerminalSink(Engine::LogFile& file) {
    Engine::LogFile* out = &file;
    return [out](Engine::LogLevel level, std::string_view text) {
        out->Write(level, text);
        if (level != Engine::LogLevel::Info && !Lanehold::ProgressLines::Matches(text)) {
            Engine::Log::DefaultSink(level, text);
        }
    };
}

Engine::WindowRunOptions WindowRun(const Lanehold::LaunchOptions& options) {
    Engine::WindowRunOptions run;
    run.window.width = options.width;
    run.window.height = options.height;
    run.window.font = options.font;
    run.window.icon = Engine::DataPaths::AssetDir() / "app/lanehold.png";
    if (!options.windowScreenshot.empty()) {
        run.frames = options.frames;
        run.screenshot = options.windowScreenshot;
    }
    // Away from play (paused, a menu, an end screen) a still picture lets the window rest.
    run.mayRest = [] { return !UISystems::UIManager::IsGame(); };
    return run;
}

Engine::ScreenshotRunOptions ScreenshotRun(const Lanehold::LaunchOptions& options) {
    Engine::ScreenshotRunOptions run;
    run.file = options.screenshot;
    run.frames = options.frames;
    run.width = options.width;
    run.height = options.height;
    run.font = options.font;
    return run;
}

}  // namespace

int main(int argc, char** argv) {
    using Lanehold::ArgumentChecks;
    Lanehold::LaunchOptions options;
    bool metaGiven = false;
    std::filesystem::path assetDir;        // --assets DIR
    std::filesystem::path record, replay;  // --record FILE, --replay FILE
    bool watch = false;
    bool sizeGiven = false;
    bool framesGiven = false;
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
            framesGiven = true;
        } else if (arg == "--size") {
            if (!value(v)) {
                return UsageError("--size needs WIDTHxHEIGHT, e.g. 540x960");
            }
            problem = ArgumentChecks::Size(v, options.width, options.height);
            sizeGiven = true;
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
        } else if (arg == "--assets") {
            if (!value(v)) {
                return UsageError("--assets needs a directory");
            }
            problem = ArgumentChecks::Path(arg, v);
            assetDir = std::string(v);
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
        } else if (arg == "--record" || arg == "--replay") {
            if (!value(v)) {
                return UsageError(std::string(arg) + " needs a file");
            }
            problem = ArgumentChecks::Path(arg, v);
            (arg == "--record" ? record : replay) = std::string(v);
        } else if (arg == "--scene-state") {
            if (!value(v)) {
                return UsageError("--scene-state needs a name (--scene-state list names them)");
            }
            if (v == "list") {
                for (const auto& state : Lanehold::SceneStateDirector::States()) {
                    std::printf("%-16s %s\n", state.name, state.what);
                }
                return 0;
            }
            if (!Lanehold::SceneStateDirector::Known(v)) {
                return UsageError("--scene-state: no state " + std::string(v) + "; there are " +
                                  Lanehold::SceneStateDirector::Names());
            }
            options.sceneState = std::string(v);
        } else if (arg == "--watch") {
            watch = true;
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

    if (!options.sceneState.empty()) {
        if (options.mode != Lanehold::LaunchOptions::Mode::Screenshot || options.autoplay ||
            !record.empty() || !replay.empty() || !options.dataDir.empty()) {
            return UsageError(
                "--scene-state goes with --screenshot alone (it plays on a save of its own): "
                "not with --autoplay, --record, --replay or --data-dir");
        }
        if (!framesGiven) {
            options.frames = 60 * 60 * 12;  // twelve game minutes: a whole level and more
        }
    }
    if (!options.autoplay && (!options.report.empty() || metaGiven)) {
        return UsageError("--report goes with --autoplay");
    }
    if (!replay.empty()) {
        // A replay takes its seed, progress and input from the recording.
        if (!record.empty()) {
            return UsageError("--record and --replay cannot be given together");
        }
        if (options.autoplay || options.seedGiven || !options.dataDir.empty()) {
            return UsageError(
                "--replay plays the recorded input, seed and progress: --autoplay, --seed and "
                "--data-dir do not go with it");
        }
        if (options.mode == Lanehold::LaunchOptions::Mode::CheckContent ||
            (watch && !mode.empty())) {
            return UsageError("--replay plays headless, with --screenshot or with --watch");
        }
        if (mode.empty()) {
            options.mode = watch ? Lanehold::LaunchOptions::Mode::Window
                                 : Lanehold::LaunchOptions::Mode::Headless;
        }
    } else if (watch) {
        return UsageError("--watch goes with --replay");
    }
    if (!record.empty() && options.mode == Lanehold::LaunchOptions::Mode::CheckContent) {
        return UsageError("--record needs a run to record");
    }
    // The content, and the generated assets: the sounds and music (the sound table reads their
    // lengths) and the pictures (panels, icons, backgrounds). Without them every picture would
    // be a white box: refused at the start instead.
    Lanehold::DataLocation::Found data;
    std::string dataError;
    if (!Lanehold::DataLocation::Resolve(options.contentDir, assetDir, data, dataError)) {
        std::fprintf(stderr, "lanehold: %s\n", dataError.c_str());
        return 2;
    }
    Engine::DataPaths::SetContentDir(data.content);
    Engine::DataPaths::SetAssetDir(data.assets);
    std::optional<Engine::Recording> recording;
    if (!replay.empty()) {
        recording.emplace();
        std::string error;
        if (!Lanehold::ReplayCommand::Load(replay, *recording, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
        if (recording->header.gameVersion != LANEHOLD_VERSION) {
            // Same content and format: it may well play the same, and says so if not.
            std::fprintf(stderr, "replay: %s was recorded by lanehold %s; this is %s\n",
                         replay.c_str(), recording->header.gameVersion.c_str(), LANEHOLD_VERSION);
        }
        options.seed = recording->header.seed;
        if (!sizeGiven) {
            options.width = recording->header.canvasWidth;
            options.height = recording->header.canvasHeight;
        }
    }
    if (options.mode == Lanehold::LaunchOptions::Mode::CheckContent) {
        return Korvex::RunContentCheck(std::cout);
    }

    // Only a window run plays on the player's save unless told otherwise: a headless or
    // screenshot run must not, say, mark the first launch as done. The directory outlives the
    // run, whose teardown closes the store in it.
    std::optional<Engine::ScratchDirectory> scratch;
    std::filesystem::path dataDir = options.dataDir;
    if (dataDir.empty()) {
        if (options.mode == Lanehold::LaunchOptions::Mode::Window && !recording) {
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
    if (recording) {
        // A replay starts from the recorded progress and never touches the player's save.
        std::string error;
        if (!Lanehold::ReplayCommand::SeedDataDir(*recording, dataDir, error)) {
            std::fprintf(stderr, "lanehold: %s\n", error.c_str());
            return 1;
        }
    }

    const bool headless = options.mode == Lanehold::LaunchOptions::Mode::Headless;
    const bool window = options.mode == Lanehold::LaunchOptions::Mode::Window;
    Lanehold::GameRunSettings settings;
    settings.engine.seed = options.seed;
    settings.engine.contentDir = Engine::DataPaths::ContentDir();
    settings.engine.assetDir = Engine::DataPaths::AssetDir();
    settings.engine.prefsFile = dataDir / Engine::Prefs::FileName;
    std::unique_ptr<Engine::LogFile> logFile;
    if (headless) {
        settings.engine.logSink = &HeadlessSink;
    } else if (window) {
        std::string error;
        logFile = Engine::LogFile::Open(dataDir, error);
        if (logFile) {
            settings.engine.logSink = FileAndTerminalSink(*logFile);
        } else {
            Engine::Log::Warning(error + "; the log goes to the terminal only");
        }
    } else {
        settings.engine.logSink = &ScreenshotSink;
        settings.engine.canvasWidth = options.width;
        settings.engine.canvasHeight = options.height;
    }
    if (headless && recording) {
        // The screens are laid out for the recorded window's shape (a longer phone has a taller
        // canvas), so the recorded presses land where they landed.
        settings.engine.canvasWidth = options.width;
        settings.engine.canvasHeight = options.height;
    }
    if (!options.sceneState.empty()) {
        // The save the moment starts from, before the game scene reads it.
        settings.beforeScene = [&options] {
            Lanehold::SceneStateDirector::PrepareSave(options.sceneState);
        };
    }
    // In a window the autoplayer is there to be watched: it plays, with no report.
    settings.autoplay = options.autoplay;
    settings.tapsPerSecond = options.tapsPerSecond;
    settings.meta = options.meta;
    settings.unattended = headless && !options.autoplay && !recording;

    // The recorder or the replayer, made once the store is open: a recording's header holds
    // the stored progress as the run starts.
    std::optional<Engine::SessionRecorder> recorder;
    std::optional<Engine::SessionReplayer> replayer;
    std::string tapError;
    settings.tap = [&]() -> Engine::FrameTap* {
        if (recording) {
            replayer.emplace(*recording, &Lanehold::GameStateDigest::Fill,
                             &Lanehold::GameStateDigest::Describe);
            return &*replayer;
        }
        if (record.empty()) {
            return nullptr;
        }
        // Headless runs keep the default portrait canvas.
        Engine::ReplayHeader header;
        if (!Lanehold::ReplayCommand::HeaderForThisRun(
                options.seed, headless ? Engine::Ui::Display::kDefaultWidth : options.width,
                headless ? Engine::Ui::Display::kDefaultHeight : options.height, header,
                tapError)) {
            return nullptr;
        }
        if (Lanehold::UnattendedRun::Active()) {
            header.progress = Lanehold::UnattendedRun::RecordedProgress(header.progress);
        }
        recorder.emplace(record, header, &Lanehold::GameStateDigest::Fill);
        if (recorder->Failed()) {
            tapError = recorder->Error();
            return nullptr;
        }
        return &*recorder;
    };

    // The platform, opened once the content has loaded.
    int openStatus = 0;
    Engine::SdlBackend* windowBackend = nullptr;
    std::unique_ptr<Engine::OffscreenRenderer> offscreen;
    const Engine::WindowRunOptions windowRun = WindowRun(options);
    Engine::ScreenshotRunOptions screenshotRun = ScreenshotRun(options);
    Engine::Ref<Lanehold::SceneStateDirector> director;
    if (!options.sceneState.empty()) {
        screenshotRun.until = [&director] { return director && director->Done(); };
    }
    if (window) {
        settings.openBackend = [&]() -> std::unique_ptr<Engine::Backend> {
            std::unique_ptr<Engine::SdlBackend> backend = Engine::OpenWindow(windowRun, openStatus);
            windowBackend = backend.get();
            return backend;
        };
    } else if (!headless) {
        settings.openBackend = [&]() -> std::unique_ptr<Engine::Backend> {
            offscreen = Engine::OpenOffscreen(screenshotRun, openStatus);
            return offscreen ? std::make_unique<Engine::HeadlessBackend>() : nullptr;
        };
    }

    int status = 0;
    {
        Lanehold::GameRuntime game(std::move(settings));
        if (!game.Started()) {
            return NotStarted(game, openStatus);
        }
        if (!tapError.empty()) {
            std::fprintf(stderr, "lanehold: %s\n", tapError.c_str());
            return 1;
        }
        if (headless) {
            status = RunHeadless(options, game, recording.has_value());
        } else if (window) {
            status = Engine::PlayWindow(game.Loop(), *windowBackend, windowRun);
        } else {
            if (!options.sceneState.empty()) {
                director = &Lanehold::SceneStateDirector::Join(game.GetWorld(), options.sceneState);
            }
            status =
                Engine::PlayScreenshot(game.Loop(), game.GetWorld(), *offscreen, screenshotRun);
            if (!options.sceneState.empty() &&
                (!director || !director->Done() || director->Failed())) {
                std::fprintf(stderr, "lanehold: the picture is not of scene state %s: %s\n",
                             options.sceneState.c_str(),
                             director && director->Done()
                                 ? "something on the way was missing (see the log)"
                                 : "it was not reached within the frames");
                status = status == 0 ? 1 : status;
            }
        }
        if (recorder) {
            recorder->Finish(Engine::Clock::FrameCount());
            if (recorder->Failed()) {
                std::fprintf(stderr, "lanehold: the recording is incomplete: %s\n",
                             recorder->Error().c_str());
                status = status == 0 ? 1 : status;
            }
        }
        if (replayer) {
            std::printf("%s\n", replayer->Verdict().c_str());
            if (replayer->Result() == Engine::SessionReplayer::Outcome::Diverged) {
                status = 3;
            }
        }
    }
    return status;
}
