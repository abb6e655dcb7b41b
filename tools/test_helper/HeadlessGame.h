#pragma once
#include <cstdlib>
#include <string>

#include "game/GameRuntime.h"

// The game scene on the headless backend with every frame system installed, as a crash test's
// child plays it: on the store in `prefsFile`, the content of `contentDir`, the seed given as
// text. `beforeScene` stores or replaces what the child needs before the scene loads.
inline Lanehold::GameRunSettings HeadlessGame(const std::string& prefsFile,
                                              const std::string& contentDir,
                                              const std::string& seed, Engine::Log::Sink sink,
                                              std::function<void()> beforeScene = {}) {
    Lanehold::GameRunSettings settings;
    settings.engine.prefsFile = prefsFile;
    settings.engine.contentDir = contentDir;
    settings.engine.seed = std::strtoull(seed.c_str(), nullptr, 10);
    settings.engine.logSink = std::move(sink);
    settings.start = Lanehold::GameRunSettings::Start::GameScene;
    settings.beforeScene = std::move(beforeScene);
    return settings;
}
