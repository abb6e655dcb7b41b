#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/Camera.h"
#include "engine/media/Renderer.h"
#include "game/gameplay/level_system/LevelData.h"

namespace Korvex {

// Dresses the lane in the chapter's colours: the sky behind it, a tint over the ground and the
// colour of the side walls, so that every chapter looks like a place of its own.
class ChapterScenery : public Engine::Component {
  public:
    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<Engine::Renderer> ground;
    Engine::Ref<Engine::Renderer> leftWall;
    Engine::Ref<Engine::Renderer> rightWall;

    void Apply(const LevelSystem::LevelData::Background& background);
    // Applies the chapter's background on the scene's scenery, when there is one.
    static void Show(const LevelSystem::LevelData& chapter);
};

}  // namespace Korvex
