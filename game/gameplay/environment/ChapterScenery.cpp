/*
 * Recolours the scene for a chapter: Show looks up the scenery component in the current world and
 * hands it the chapter's background, and Apply passes the colours to the camera, the ground and
 * both walls. Without a world, scenery or background, the colours already in place stay.
 */
#include "game/gameplay/environment/ChapterScenery.h"

#include "engine/core/World.h"
#include "engine/media/Material.h"

namespace Korvex {

namespace {
void Tint(const Engine::Ref<Engine::Renderer>& renderer, glm::vec4 color) {
    if (renderer) {
        // Into the renderer's own overrides: the shared material stays as authored.
        renderer->EditOverrides().SetColor(Engine::Material::kColor, color);
    }
}
}  // namespace

void ChapterScenery::Apply(const LevelSystem::LevelData::Background& background) {
    if (camera) {
        camera->SetClearColor(background.sky);
    }
    Tint(ground, background.ground);
    Tint(leftWall, background.walls);
    Tint(rightWall, background.walls);
}

void ChapterScenery::Show(const LevelSystem::LevelData& chapter) {
    Engine::World* world = Engine::World::CurrentOrNull();
    ChapterScenery* scenery = world ? world->FindFirst<ChapterScenery>() : nullptr;
    if (scenery && chapter.background) {
        scenery->Apply(*chapter.background);
    }
}

}  // namespace Korvex
