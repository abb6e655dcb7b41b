// The command line: parses the options, loads the content and runs the game in the chosen mode.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/ArgumentChecks.h"
#include "app/CommandLine.h"
#include "app/DataLocation.h"
#include "app/ReplayCommand.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/MessageWindow.h"
#include "engine/backend/sdl/RunModes.h"
#include "engine/core/CharConv.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/DataLock.h"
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

// A usage error: what is wrong, in one line, and where to look.
int UsageError(const std::string& message) {
    std::fprintf(stderr, "lanehold: %s (lanehold --help lists the options)\n", message.c_str());
    return 2;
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

// Another run plays on this save: said on the terminal, and in a message window to a player
// who started a window.
int AlreadyRunning(const Lanehold::LaunchOptions& options, const std::filesystem::path& dataDir) {
    const std::string message =
        "Lanehold is already running on this save (" + dataDir.string() + ")";
    std::fprintf(stderr, "lanehold: %s\n", message.c_str());
    if (options.mode == Lanehold::LaunchOptions::Mode::Window && options.windowScreenshot.empty()) {
        Engine::ShowMessageWindow("Lanehold", message + ". Close it and start again.");
    }
    return 1;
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
                               wall.count(), options.meta, options.cards})) {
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
    Lanehold::CommandLineRequest request;
    if (const auto problem = Lanehold::CommandLine::Parse(argc, argv, request)) {
        return UsageError(*problem);
    }
    if (request.help) {
        std::fputs(Lanehold::CommandLine::Help().c_str(), stdout);
        return 0;
    }
    if (request.version) {
        std::printf("lanehold %s\n", LANEHOLD_VERSION);
        return 0;
    }
    if (request.listSceneStates) {
        for (const auto& state : Lanehold::SceneStateDirector::States()) {
            std::printf("%-16s %s\n", state.name, state.what);
        }
        return 0;
    }
    Lanehold::LaunchOptions& options = request.options;
    const std::filesystem::path& record = request.record;
    const std::filesystem::path& replay = request.replay;
    const bool sizeGiven = request.sizeGiven;
    // The content, and the generated assets: the sounds and music (the sound table reads their
    // lengths) and the pictures (panels, icons, backgrounds). Without them every picture would
    // be a white box: refused at the start instead.
    Lanehold::DataLocation::Found data;
    std::string dataError;
    if (!Lanehold::DataLocation::Resolve(options.contentDir, request.assetDir, data, dataError)) {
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
    // What the run writes beside the save must not land on one of the save's own files.
    const std::string store(Engine::Prefs::FileName);
    for (const std::string& name : {store, store + ".bak", std::string(Engine::LogFile::kFileName),
                                    std::string(Engine::LogFile::kPreviousFileName),
                                    std::string(Engine::DataLock::kFileName)}) {
        const std::pair<std::string_view, const std::filesystem::path*> written[] = {
            {"--record", &record},
            {"--report", &options.report},
            {"--screenshot", &options.screenshot},
            {"--window-screenshot", &options.windowScreenshot}};
        for (const auto& [option, file] : written) {
            if (auto problem = Lanehold::ArgumentChecks::Apart(option, *file, "a file of the save",
                                                               dataDir / name)) {
                return UsageError(*problem);
            }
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
    // Two games on one save would write their stale copies over each other's progress: a save
    // another run holds is refused before anything here (the log first) touches it.
    {
        Engine::DataLock probe;
        std::string lockError;
        if (probe.Acquire(dataDir, lockError) == Engine::DataLock::State::Busy) {
            return AlreadyRunning(options, dataDir);
        }
    }

    const bool headless = options.mode == Lanehold::LaunchOptions::Mode::Headless;
    const bool window = options.mode == Lanehold::LaunchOptions::Mode::Window;
    Lanehold::GameRunSettings settings;
    settings.engine.seed = options.seed;
    settings.engine.contentDir = Engine::DataPaths::ContentDir();
    settings.engine.assetDir = Engine::DataPaths::AssetDir();
    settings.engine.prefsFile = dataDir / Engine::Prefs::FileName;
    // A scratch directory goes at exit: waiting for its writes to reach the disk buys nothing.
    settings.engine.prefsFlushed = !scratch.has_value();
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
    settings.cards = Lanehold::CardPolicy::Parse(options.cards)
                         .value_or(Lanehold::CardPolicy::Kind::HeroesFirst);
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
        if (Engine::Prefs::Busy()) {
            return AlreadyRunning(options, dataDir);  // taken between the probe and the store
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
        // The game showed it; the terminal and the status say it too. A store that cannot be
        // used at all was played on in memory, and every commit of it counts as failed.
        if (const Engine::Prefs::SaveStatus& saving = Engine::Prefs::Saving();
            saving.failedCommits > 0) {
            std::fprintf(stderr, "lanehold: %llu saves failed; the last: %s\n",
                         static_cast<unsigned long long>(saving.failedCommits),
                         saving.error.c_str());
            status = status == 0 ? 1 : status;
        }
    }
    return status;
}
