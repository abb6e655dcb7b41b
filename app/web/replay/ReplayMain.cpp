// The headless replay, compiled as the page is (WebAssembly, the browser's C++ library) and run
// under node: the same content and recording play to the same state hashes as natively, or
// the verdict says where they part.
//   node lanehold_replay.js REPLAY CONTENT_DIR ASSET_DIR
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "app/ReplayCommand.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/DataPaths.h"
#include "engine/io/Prefs.h"
#include "engine/io/ScratchDirectory.h"
#include "engine/replay/Recording.h"
#include "engine/replay/SessionReplayer.h"
#include "engine/runtime/MainLoop.h"
#include "game/GameRuntime.h"
#include "game/replay/GameStateDigest.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: lanehold_replay REPLAY CONTENT_DIR ASSET_DIR\n");
        return 2;
    }
    Engine::DataPaths::SetContentDir(argv[2]);
    Engine::DataPaths::SetAssetDir(argv[3]);
    Engine::Recording recording;
    std::string error;
    if (!Lanehold::ReplayCommand::Load(argv[1], recording, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    Engine::ScratchDirectory scratch;
    if (scratch.Path().empty() ||
        !Lanehold::ReplayCommand::SeedDataDir(recording, scratch.Path(), error)) {
        std::fprintf(stderr, "%s\n", error.empty() ? scratch.Error().c_str() : error.c_str());
        return 1;
    }
    std::optional<Engine::SessionReplayer> replayer;
    Lanehold::GameRunSettings settings;
    settings.engine.seed = recording.header.seed;
    settings.engine.contentDir = argv[2];
    settings.engine.assetDir = argv[3];
    settings.engine.prefsFile = scratch.Path() / Engine::Prefs::FileName;
    // Only the verdict is of interest here.
    settings.engine.logSink = [](Engine::LogLevel, std::string_view) {};
    settings.tap = [&]() -> Engine::FrameTap* {
        replayer.emplace(recording, &Lanehold::GameStateDigest::Fill,
                         &Lanehold::GameStateDigest::Describe);
        return &*replayer;
    };
    int status = 0;
    {
        Lanehold::GameRuntime game(std::move(settings));
        if (!game.Started()) {
            std::fprintf(stderr, "the run did not start (content or platform)\n");
            return 2;
        }
        while (game.Loop().RunFrame()) {
        }
        std::printf("%s\nframes=%lld\n", replayer->Verdict().c_str(),
                    static_cast<long long>(Engine::Clock::FrameCount()));
        if (replayer->Result() == Engine::SessionReplayer::Outcome::Diverged) {
            status = 3;
        }
    }
    return status;
}
