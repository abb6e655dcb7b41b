#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "game/gameplay/ui/UIElemental.h"

// The panel that shows a hero newly unlocked by a won chapter: its model and its name.
class UIRewardHero : public Engine::Component {
  public:
    // Not used.
    Engine::Ref<::UIElemental> UIElemental;
    Engine::Ref<Engine::Ui::Label> txtName;
    // Which zombies the hero's element beats (may be absent).
    Engine::Ref<Engine::Ui::Label> txtStrongAgainst;

    void ShowRewardHeroById(const std::string& id);
    void OnClose();
};
