#pragma once
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/io/SceneLoader.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/MainLoop.h"
#include "game/GameMain.h"

// The game scene on the headless backend with every frame system installed, as a crash test's
// child plays it. Content, the store and the seed are set up before.
struct HeadlessGame {
    Engine::World world;
    Engine::HeadlessBackend backend;
    Engine::MainLoop loop{world, backend};
    Engine::PhysicsWorld physics{world};

    HeadlessGame() {
        Lanehold::InstallFrameSystems(loop, physics);
        Lanehold::RegisterScenes();
        Engine::SceneLoader::LoadNow(world, Lanehold::FirstScene());
    }
};
