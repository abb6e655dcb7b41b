#include "game/scene/GameScene.h"

#include "engine/core/LayerTable.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/SceneLoader.h"
#include "engine/media/Camera.h"
#include "engine/media/Material.h"
#include "engine/media/Mesh.h"
#include "engine/media/MeshRenderer.h"
#include "game/GameMain.h"
#include "game/gameplay/data/GameContent.h"
#include "game/scene/HeroViewBuilder.h"
#include "game/scene/LevelObjects.h"
#include "game/scene/LoadingScene.h"
#include "game/scene/ScreensBuilder.h"
#include "game/template/progression/DataManager.h"

namespace Lanehold {

namespace {

using Korvex::SceneLayout;

// Static scenery draws before whatever moves on it.
constexpr int kGroundOrder = -100;
constexpr int kWallOrder = -50;

Engine::MeshRenderer& AddMesh(Engine::SceneObject& object, Engine::Mesh mesh, glm::vec4 color,
                              int drawOrder) {
    auto& renderer = object.AddComponent<Engine::MeshRenderer>(
        Engine::Share(std::move(mesh)), Engine::Material::Create(object.Name(), color));
    renderer.SetDrawOrder(drawOrder);
    return renderer;
}

void BuildCamera(Engine::World& world, const SceneLayout::CameraLayout& c) {
    Engine::SceneObject& object = world.CreateObject("Main Camera");
    object.SetTag("MainCamera");
    object.GetTransform().SetPosition(c.position);
    object.GetTransform().SetEulerAngles(c.rotation);
    auto& camera = object.AddComponent<Engine::Camera>();
    camera.SetFieldOfView(c.fieldOfView);
    // The lane is laid out for 9:16: a longer phone sees more of it, never less of its width.
    camera.SetKeepsWidthBelow(9.0f / 16.0f);
    camera.SetClipPlanes(c.nearClip, c.farClip);
    camera.SetClearColor(c.clearColor);
}

void BuildEnvironment(Engine::World& world, const SceneLayout& layout) {
    Engine::SceneObject& root = world.CreateObject("[ENVIRONMENT]");
    Engine::Transform* parent = &root.GetTransform();
    const SceneLayout::LaneLayout& lane = layout.lane;

    // The fields around the lane, the lane's green in shadow: a longer phone sees more above
    // and below the lane, and a landscape window beside it, and none of it is empty.
    const float fieldWidth = 120.0f, fieldLength = 140.0f;
    Engine::Mesh field = Engine::Mesh::Plane(fieldWidth, fieldLength, glm::vec4(1.0f), 12, 14);
    const glm::vec4 shade(0.72f, 0.72f, 0.72f, 1.0f);
    for (glm::vec4& color : field.colors) {
        color = lane.color * shade;
    }
    Engine::SceneObject& fieldObject = world.CreateObject("Fields", parent);
    fieldObject.GetTransform().SetPosition(
        {0.0f, -0.02f, lane.startZ + lane.length * 0.5f + fieldLength * 0.25f});
    AddMesh(fieldObject, std::move(field), glm::vec4(1.0f), kGroundOrder - 1);

    // The lane: rows of tiles in two tones, so distance reads at a glance.
    Engine::Mesh ground =
        Engine::Mesh::Plane(lane.width, lane.length, glm::vec4(1.0f), 1, lane.tiles);
    for (size_t v = 0; v < ground.colors.size(); ++v) {
        ground.colors[v] = ((v / 4) % 2 == 0) ? lane.color : lane.stripeColor;
    }
    Engine::SceneObject& groundObject = world.CreateObject("Ground", parent);
    groundObject.SetLayer(Engine::LayerTable::NameToLayer("Ground"));
    groundObject.GetTransform().SetPosition({0.0f, 0.0f, lane.startZ + lane.length * 0.5f});
    AddMesh(groundObject, std::move(ground), glm::vec4(1.0f), kGroundOrder);

    const SceneLayout::WallLayout& walls = layout.walls;
    const float wallX = lane.width * 0.5f + walls.thickness * 0.5f;
    for (int side = -1; side <= 1; side += 2) {
        Engine::SceneObject& wall =
            world.CreateObject(side < 0 ? "Wall Left" : "Wall Right", parent);
        wall.SetLayer(Engine::LayerTable::NameToLayer("Obstacle"));
        wall.GetTransform().SetPosition({wallX * static_cast<float>(side), walls.height * 0.5f,
                                         lane.startZ + lane.length * 0.5f});
        AddMesh(wall, Engine::Mesh::Box({walls.thickness, walls.height, lane.length}), walls.color,
                kWallOrder);
    }

    Engine::SceneObject& base = world.CreateObject("Base", parent);
    base.SetLayer(Engine::LayerTable::NameToLayer("Player"));
    base.GetTransform().SetPosition(layout.base.center);
    AddMesh(base, Engine::Mesh::Box(layout.base.size), layout.base.color, 0);
}

}  // namespace

void GameScene::Build(Engine::World& world) {
    // The layout was checked with the rest of the content at start-up.
    const auto content = Korvex::GameContent::CurrentShared();
    const SceneLayout& layout = content->sceneLayout;
    BuildCamera(world, layout.camera);
    BuildEnvironment(world, layout);
    // The progression store reads the saved state as it is created, before any level starts.
    world.CreateObject("DataManager")
        .AddComponent<TemplateSystems::DataManager>(content->progressionTables);
    LevelObjects::Build(world, layout);
    HeroViewBuilder::Build(world);
    ScreensBuilder::Build(world);
    Engine::Log::Info("Game scene loaded");
}

void RegisterScenes() {
    Engine::SceneLoader::Register(LoadingScene::kName, &LoadingScene::Build);
    Engine::SceneLoader::Register(GameScene::kName, &GameScene::Build);
}

const char* StartUpScene() {
    return LoadingScene::kName;
}

const char* FirstScene() {
    return GameScene::kName;
}

}  // namespace Lanehold
