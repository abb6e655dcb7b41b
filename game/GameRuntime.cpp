#include "game/GameRuntime.h"

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/io/SceneLoader.h"
#include "engine/runtime/MainLoop.h"
#include "game/GameMain.h"
#include "game/autoplay/AutoplaySession.h"
#include "game/gameplay/data/ContentCheck.h"
#include "game/gameplay/extra_components/tween/Tween.h"
#include "game/template/core/UnattendedRun.h"

namespace Lanehold {

namespace {

Engine::RuntimeSettings WithBuiltInFolders(Engine::RuntimeSettings engine) {
    if (engine.contentDir.empty()) {
        engine.contentDir = LANEHOLD_CONTENT_DIR;
    }
    // The build's generated assets: the sounds and music (the sound table reads their lengths)
    // and the pictures (panels, icons, backgrounds).
    if (engine.assetDir.empty()) {
        engine.assetDir = LANEHOLD_ASSET_DIR;
    }
    return engine;
}

}  // namespace

GameRuntime::GameRuntime(GameRunSettings settings) : runtime_(WithBuiltInFolders(settings.engine)) {
    // Broken content stops the run before anything opens: a level built on it would be wrong.
    if (settings.loadContent) {
        content_ = Korvex::LoadContentAtStartUp();
        if (!content_.Ok()) {
            return;
        }
    }
    std::unique_ptr<Engine::Backend> backend =
        settings.openBackend ? settings.openBackend() : std::make_unique<Engine::HeadlessBackend>();
    if (!backend) {
        return;
    }
    runtime_.Start(std::move(backend), [](Engine::FramePhases& phases) {
        Korvex::DGTween::Tween::RegisterPhases(phases);
    });
    RegisterScenes();
    if (settings.unattended) {
        UnattendedRun::Begin();
    }
    if (settings.tap) {
        Loop().SetTap(settings.tap());
    }
    if (settings.beforeScene) {
        settings.beforeScene();
    }
    switch (settings.start) {
        case GameRunSettings::Start::Nothing:
            break;
        case GameRunSettings::Start::LoadingScene:
            Engine::SceneLoader::LoadNow(GetWorld(), StartUpScene());
            break;
        case GameRunSettings::Start::GameScene:
            Engine::SceneLoader::LoadNow(GetWorld(), FirstScene());
            break;
    }
    if (settings.autoplay) {
        autoplay_ =
            std::make_unique<AutoplaySession>(GetWorld(), settings.tapsPerSecond, settings.meta);
    }
}

// The runtime's teardown does the rest in its reverse order; the autoplayer goes first, while
// the world it points into stands.
GameRuntime::~GameRuntime() {
    autoplay_.reset();
}

void GameRuntime::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        if (!Loop().RunFrame()) {
            return;
        }
    }
}

void GameRuntime::Seconds(double seconds) {
    Frames(static_cast<int>(seconds * 60.0 + 0.5));
}

}  // namespace Lanehold
