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
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/io/DataLock.h"
#include "engine/io/DataPaths.h"
#include "engine/io/LogFile.h"
#include "engine/io/Prefs.h"
#include "engine/io/SceneLoader.h"
#include "engine/io/ScratchDirectory.h"
#include "engine/media/MediaSystems.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/replay/Recording.h"
#include "engine/replay/SessionRecorder.h"
#include "engine/replay/SessionReplayer.h"
#include "engine/ui/Display.h"
#include "engine/ui/System.h"
#include "engine/ui/tween/Tweens.h"
#include "game/GameMain.h"
#include "game/ProgressLines.h"
#include "game/autoplay/AutoplaySession.h"
#include "game/gameplay/data/ContentCheck.h"
#include "game/replay/GameStateDigest.h"
#include "game/template/core/UIManager.h"

namespace {

// A usage error: what is wrong, in one line, and where to look.
int UsageError(const std::string& message) {
    std::fprintf(stderr, "lanehold: %s (lanehold --help lists the options)\n", message.c_str());
    return 2;
}

// The tap of the run, if any: the recorder or the replayer.
struct Taps {
    Engine::SessionRecorder* recorder = nullptr;
    Engine::SessionReplayer* replayer = nullptr;
    Engine::FrameTap* Get() const {
        return recorder ? static_cast<Engine::FrameTap*>(recorder) : replayer;
    }
};

void WriteLogLine(std::FILE* out, Engine::LogLevel level, std::string_view text) {
    const std::string_view name = Engine::Log::LevelName(level);
    std::fwrite("[", 1, 1, out);
    std::fwrite(name.data(), 1, name.size(), out);
    std::fwrite("] ", 1, 2, out);
    std::fwrite(text.data(), 1, text.size(), out);
    std::fwrite("\n", 1, 1, out);
}

int RunHeadless(const Lanehold::LaunchOptions& options, const Taps& taps) {
    // Log lines go to standard output, so that a run can be compared byte for byte.
    Engine::Log::SetSink(
        [](Engine::LogLevel level, std::string_view text) { WriteLogLine(stdout, level, text); });
    Engine::World world;
    Engine::HeadlessBackend backend;
    Engine::MainLoop loop(world, backend);
    loop.SetTap(taps.Get());
    Engine::PhysicsWorld physics(world);
    Lanehold::InstallFrameSystems(loop, physics);
    Engine::SceneLoader::LoadNow(world, Lanehold::StartUpScene());
    std::optional<Lanehold::AutoplaySession> autoplay;
    if (options.autoplay) {
        autoplay.emplace(world, options.tapsPerSecond, options.meta);
    }
    const auto wallStart = std::chrono::steady_clock::now();
    if (taps.replayer) {
        // A replay runs as long as the recording.
        while (loop.RunFrame()) {
        }
    } else {
        loop.RunFor(options.seconds);
    }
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
               const Lanehold::LaunchOptions& options, const Taps& taps) {
    loop.SetTap(taps.Get());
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

int RunWindow(const Lanehold::LaunchOptions& options, const std::filesystem::path& dataDir,
              const Taps& taps) {
    const std::unique_ptr<Engine::LogFile> log = LogToFileAndTerminal(dataDir);
    Engine::World world;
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
    Engine::PhysicsWorld physics(world);
    const int status = Engine::RunWindow(world, run, [&](Engine::MainLoop& loop) {
        SetUpLoop(world, loop, physics, options, taps);
    });
    Engine::Log::SetSink(&Engine::Log::DefaultSink);
    return status;
}

int RunScreenshot(const Lanehold::LaunchOptions& options, const Taps& taps) {
    // The log to standard output, progress traces included; standard error hears only of what
    // is really wrong.
    Engine::Log::SetSink([](Engine::LogLevel level, std::string_view text) {
        const bool wrong =
            level != Engine::LogLevel::Info && !Lanehold::ProgressLines::Matches(text);
        WriteLogLine(wrong ? stderr : stdout, level, text);
    });
    Engine::World world;
    Engine::ScreenshotRunOptions run;
    run.file = options.screenshot;
    run.frames = options.frames;
    run.width = options.width;
    run.height = options.height;
    run.font = options.font;
    Engine::PhysicsWorld physics(world);
    return Engine::RunScreenshot(world, run, [&](Engine::MainLoop& loop) {
        SetUpLoop(world, loop, physics, options, taps);
    });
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
    if (!Engine::Prefs::Open(dataDir / Engine::Prefs::FileName) && Engine::Prefs::Busy()) {
        // Two games on one save would write their stale copies over each other's progress.
        const std::string message =
            "Lanehold is already running on this save (" + dataDir.string() + ")";
        std::fprintf(stderr, "lanehold: %s\n", message.c_str());
        if (options.mode == Lanehold::LaunchOptions::Mode::Window &&
            options.windowScreenshot.empty()) {
            Engine::ShowMessageWindow("Lanehold", message + ". Close it and start again.");
        }
        return 1;
    }
    // A store that cannot be used otherwise is played on in memory; the game says so on screen.

    Taps taps;
    std::optional<Engine::SessionRecorder> recorder;
    std::optional<Engine::SessionReplayer> replayer;
    if (!record.empty()) {
        // Headless runs keep the default portrait canvas.
        const bool headless = options.mode == Lanehold::LaunchOptions::Mode::Headless;
        Engine::ReplayHeader header;
        std::string error;
        if (!Lanehold::ReplayCommand::HeaderForThisRun(
                options.seed, headless ? Engine::Ui::Display::kDefaultWidth : options.width,
                headless ? Engine::Ui::Display::kDefaultHeight : options.height, header, error)) {
            std::fprintf(stderr, "lanehold: %s\n", error.c_str());
            Engine::Prefs::Close();
            return 1;
        }
        recorder.emplace(record, header, &Lanehold::GameStateDigest::Fill);
        if (recorder->Failed()) {
            std::fprintf(stderr, "lanehold: %s\n", recorder->Error().c_str());
            Engine::Prefs::Close();
            return 1;
        }
        taps.recorder = &*recorder;
    } else if (recording) {
        replayer.emplace(*recording, &Lanehold::GameStateDigest::Fill,
                         &Lanehold::GameStateDigest::Describe);
        taps.replayer = &*replayer;
    }

    int status = 0;
    switch (options.mode) {
        case Lanehold::LaunchOptions::Mode::CheckContent:
            break;
        case Lanehold::LaunchOptions::Mode::Headless:
            status = RunHeadless(options, taps);
            break;
        case Lanehold::LaunchOptions::Mode::Screenshot:
            status = RunScreenshot(options, taps);
            break;
        case Lanehold::LaunchOptions::Mode::Window:
            status = RunWindow(options, dataDir, taps);
            break;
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
    if (const Engine::Prefs::SaveStatus& saving = Engine::Prefs::Saving();
        saving.failedCommits > 0) {
        std::fprintf(stderr, "lanehold: %llu saves failed; the last: %s\n",
                     static_cast<unsigned long long>(saving.failedCommits), saving.error.c_str());
        status = status == 0 ? 1 : status;
    }
    // Nothing may write into the temporary directory once it is gone.
    Engine::Prefs::Close();
    return status;
}
