#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/gameplay/common/MonoSingleton.h"

// The hero models that the menu pages show in their hero view; each model object is named by
// its hero's Id, and one at a time is active.
class Hero3dUI : public Korvex::MonoSingleton<Hero3dUI> {
  public:
    std::vector<Engine::Ref<Engine::SceneObject>> heroObjects;

    void ShowHeroById(const std::string& heroId);
};
