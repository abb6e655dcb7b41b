// The headless replay, compiled as the page is (WebAssembly, the browser's C++ library) and run
// under node: the same content and recording play to the same state hashes as natively, or
// the verdict says where they part.
//   node lanehold_replay.js REPLAY CONTENT_DIR ASSET_DIR
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/ReplayCommand.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/io/DataPaths.h"
#include "engine/io/Prefs.h"
#include "engine/io/SceneLoader.h"
#include "engine/io/ScratchDirectory.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/replay/Recording.h"
#include "engine/replay/SessionReplayer.h"
#include "game/GameMain.h"
#include "game/gameplay/data/ContentCheck.h"
#include "game/replay/GameStateDigest.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: lanehold_replay REPLAY CONTENT_DIR ASSET_DIR\n");
        return 2;
    }
    // Only the verdict is of interest here.
    Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});
    Engine::DataPaths::SetContentDir(argv[2]);
    Engine::DataPaths::SetAssetDir(argv[3]);
    Engine::Recording recording;
    std::string error;
    if (!Lanehold::ReplayCommand::Load(argv[1], recording, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    Engine::Random::Seed(recording.header.seed);
    Lanehold::RegisterScenes();
    const Engine::ContentReport report = Korvex::LoadContentAtStartUp();
    if (!report.Ok()) {
        std::fprintf(stderr, "content error: %s\n", report.Faults().front().ToString().c_str());
        return 2;
    }
    Engine::ScratchDirectory scratch;
    if (scratch.Path().empty() ||
        !Lanehold::ReplayCommand::SeedDataDir(recording, scratch.Path(), error)) {
        std::fprintf(stderr, "%s\n", error.empty() ? scratch.Error().c_str() : error.c_str());
        return 1;
    }
    Engine::Prefs::Open(scratch.Path() / "prefs.json");
    Engine::SessionReplayer replayer(recording, &Lanehold::GameStateDigest::Fill,
                                     &Lanehold::GameStateDigest::Describe);
    int status = 0;
    {
        Engine::World world;
        Engine::HeadlessBackend backend;
        Engine::MainLoop loop(world, backend);
        loop.SetTap(&replayer);
        Engine::PhysicsWorld physics(world);
        Lanehold::InstallFrameSystems(loop, physics);
        Engine::SceneLoader::LoadNow(world, Lanehold::StartUpScene());
        while (loop.RunFrame()) {
        }
        world.Quit();
    }
    std::printf("%s\n", replayer.Verdict().c_str());
    std::printf("frames=%lld\n", static_cast<long long>(Engine::Clock::FrameCount()));
    if (replayer.Result() == Engine::SessionReplayer::Outcome::Diverged) {
        status = 3;
    }
    Engine::Prefs::Close();
    return status;
}
