#include "game/scene/GameScene.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/SceneLoader.h"
#include "game/GameMain.h"

namespace Lanehold {

void GameScene::Build(Engine::World& world) {
    world.CreateObject("[LEVEL]");
    Engine::Log::Info("Game scene loaded");
}

void RegisterScenes() {
    Engine::SceneLoader::Register(GameScene::kName, &GameScene::Build);
}

const char* FirstScene() {
    return GameScene::kName;
}

}  // namespace Lanehold
