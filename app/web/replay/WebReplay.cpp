/*
 * Replays a recording through the whole game and turns the outcome into a status, a verdict and
 * two counts. Play loads the recording, seeds a scratch data directory from it, then starts a game
 * whose frame tap is the replayer and runs the loop until RunFrame returns false. Each step needs
 * the one before it, and a failed step returns early.
 */
#include "app/web/replay/WebReplay.h"

#include <optional>

#include "app/ReplayCommand.h"
#include "engine/core/Clock.h"
#include "engine/io/DataPaths.h"
#include "engine/io/Prefs.h"
#include "engine/io/ScratchDirectory.h"
#include "engine/replay/Recording.h"
#include "engine/replay/SessionReplayer.h"
#include "engine/runtime/MainLoop.h"
#include "game/GameRuntime.h"
#include "game/replay/GameStateDigest.h"

namespace Lanehold {

WebReplay::Result WebReplay::Play(const std::string& recordingPath, const std::string& contentDir,
                                  const std::string& assetDir) {
    Result result;
    Engine::DataPaths::SetContentDir(contentDir);
    Engine::DataPaths::SetAssetDir(assetDir);
    Engine::Recording recording;
    if (!ReplayCommand::Load(recordingPath, recording, result.verdict)) {
        result.status = 2;
        return result;
    }
    Engine::ScratchDirectory scratch;
    if (scratch.Path().empty() ||
        !ReplayCommand::SeedDataDir(recording, scratch.Path(), result.verdict)) {
        // An empty scratch path short-circuits the test above, so seeding never ran to write a
        // reason; the directory's own error is reported instead.
        if (result.verdict.empty()) {
            result.verdict = scratch.Error();
        }
        result.status = 1;
        return result;
    }
    // Declared ahead of the game, so it is destroyed after it: the tap hands the runtime a raw
    // pointer into this optional.
    std::optional<Engine::SessionReplayer> replayer;
    GameRunSettings settings;
    settings.engine.seed = recording.header.seed;
    settings.engine.contentDir = contentDir;
    settings.engine.assetDir = assetDir;
    settings.engine.prefsFile = scratch.Path() / Engine::Prefs::FileName;
    // Only the verdict is of interest here.
    settings.engine.logSink = [](Engine::LogLevel, std::string_view) {};
    settings.tap = [&]() -> Engine::FrameTap* {
        replayer.emplace(recording, &GameStateDigest::Fill, &GameStateDigest::Describe);
        return &*replayer;
    };
    GameRuntime game(std::move(settings));
    if (!game.Started()) {
        result.verdict = "the run did not start (content or platform)";
        result.status = 2;
        return result;
    }
    while (game.Loop().RunFrame()) {
    }
    result.verdict = replayer->Verdict();
    result.frames = Engine::Clock::FrameCount();
    // Digests later than the frame the replayer reached are left out: with digests at frames 60,
    // 120 and 180 and a stop at 130, states is 2.
    for (const auto& [frame, digest] : recording.digests) {
        if (frame <= replayer->Frame()) {
            ++result.states;
        }
    }
    if (replayer->Result() == Engine::SessionReplayer::Outcome::Diverged) {
        result.status = 3;
    }
    return result;
}

}  // namespace Lanehold
