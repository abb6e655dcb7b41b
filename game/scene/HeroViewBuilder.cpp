/*
 * Builds a figure of simple meshes for each hero row and a camera that draws them into the view
 * kView. The root carries the Hero3dUI, which receives the figures in row order. The figures stand
 * on the same spot and would overlap, so just the first starts active.
 */
#include "game/scene/HeroViewBuilder.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/media/Camera.h"
#include "engine/media/Material.h"
#include "engine/media/Mesh.h"
#include "engine/media/MeshRenderer.h"
#include "game/gameplay/data/GameContent.h"
#include "game/template/menu/Hero3dUI.h"

namespace Lanehold {

namespace {

// Out of the game camera's reach.
constexpr glm::vec3 kStage{0.0f, -400.0f, 0.0f};

// The position is relative to the hero, so the parts move and turn with it as one figure.
void Part(Engine::World& world, Engine::SceneObject& hero, const char* name, Engine::Mesh mesh,
          glm::vec3 position, glm::vec4 color) {
    Engine::SceneObject& part = world.CreateObject(name, &hero.GetTransform());
    part.GetTransform().SetLocalPosition(position);
    part.AddComponent<Engine::MeshRenderer>(Engine::Share(std::move(mesh)),
                                            Engine::Material::Create(name, color));
}

// A stand-in figure in the hero's colours: body, head, hood or hat, and a weapon.
void BuildFigure(Engine::World& world, Engine::SceneObject& hero, int index) {
    static const glm::vec4 kCloaks[] = {{0.30f, 0.42f, 0.62f, 1}, {0.85f, 0.36f, 0.18f, 1},
                                        {0.36f, 0.66f, 0.34f, 1}, {0.62f, 0.36f, 0.82f, 1},
                                        {0.22f, 0.24f, 0.30f, 1}, {0.55f, 0.80f, 0.95f, 1},
                                        {0.92f, 0.82f, 0.30f, 1}};
    // Seven colours and three hat heights (0.50, 0.58, 0.66) repeat at different rates: index 7
    // has the cloak of index 0 again, but a hat of 0.58 instead of 0.50.
    const glm::vec4 cloak = kCloaks[index % 7];
    const glm::vec4 skin{0.94f, 0.78f, 0.62f, 1.0f};
    // Only the rgb is darkened; multiplying the whole colour would halve the alpha too.
    Part(world, hero, "Legs", Engine::Mesh::Cylinder(0.32f, 0.7f, 10), {0, 0.0f, 0},
         glm::vec4(glm::vec3(cloak) * 0.5f, 1.0f));
    Part(world, hero, "Body", Engine::Mesh::Capsule(0.42f, 1.2f, 12), {0, 0.7f, 0}, cloak);
    Part(world, hero, "Head", Engine::Mesh::Sphere(0.3f, 12, 8), {0, 1.75f, 0}, skin);
    Part(world, hero, "Hat", Engine::Mesh::Cone(0.36f, 0.5f + 0.08f * (index % 3), 10),
         {0, 1.95f, 0}, glm::vec4(glm::vec3(cloak) * 0.75f, 1.0f));
    // The eyes sit on the -z side of the head, the side the camera looks from.
    for (float side : {-0.11f, 0.11f}) {
        Part(world, hero, "Eye", Engine::Mesh::Sphere(0.06f, 6, 4), {side, 1.8f, -0.28f},
             {0.1f, 0.1f, 0.12f, 1.0f});
    }
    Part(world, hero, "Weapon", Engine::Mesh::Box({0.12f, 1.3f, 0.12f}), {0.55f, 0.9f, -0.2f},
         {0.55f, 0.42f, 0.28f, 1.0f});
}

}  // namespace

void HeroViewBuilder::Build(Engine::World& world) {
    Engine::SceneObject& root = world.CreateObject("[HERO VIEW]");
    root.GetTransform().SetPosition(kStage);
    auto& view = root.AddComponent<Hero3dUI>();
    const auto& tables = Korvex::GameContent::Current().progressionTables;
    // Without the hero table there are no figures, but the camera is still made.
    if (tables.herosInfoData) {
        int index = 0;
        for (const auto& row : tables.herosInfoData->Data) {
            Engine::SceneObject& hero = world.CreateObject(row.Id, &root.GetTransform());
            BuildFigure(world, hero, index++);
            hero.GetTransform().SetLocalEulerAngles({0.0f, -25.0f, 0.0f});
            // The index has already moved on: it is 1 for the first row, so that hero alone is
            // shown.
            hero.SetActive(index == 1);
            view.heroObjects.emplace_back(&hero);
        }
    }
    Engine::SceneObject& eye = world.CreateObject("Hero View Camera", &root.GetTransform());
    eye.GetTransform().SetLocalPosition({0.0f, 1.3f, -4.2f});
    eye.GetTransform().SetLocalEulerAngles({6.0f, 0.0f, 0.0f});
    auto& camera = eye.AddComponent<Engine::Camera>();
    camera.SetTargetView(std::string(kView));
    camera.SetFieldOfView(40.0f);
    // The figures stand about 4.2 units away, well inside this range.
    camera.SetClipPlanes(0.5f, 20.0f);
    // Zero alpha leaves the area around the figure transparent.
    camera.SetClearColor({0.0f, 0.0f, 0.0f, 0.0f});
}

}  // namespace Lanehold
