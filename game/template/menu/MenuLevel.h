#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rectangle.h"
#include "game/template/menu/TabMenu.h"

// The home page: the coins, "Chapter N" with the chapter's background, and a strip of cups.
// Refreshed every time the menu is shown.
class MenuLevel : public Engine::Component {
  public:
    Engine::Ref<Engine::Ui::Rectangle> cupContainer;
    Engine::ObjectTemplate cupTemplate;
    int32_t totalLevels = 100;
    int32_t levelsToShow = 5;
    Engine::Ref<Engine::Ui::Label> textCoin;
    Engine::Ref<TabMenu> tabMenu;
    Engine::Ref<Engine::Ui::Label> textLevel;
    int32_t lastCompletedLevel = 0;
    std::vector<Engine::Ref<Engine::SceneObject>> backgrounds;
    std::vector<Engine::Ref<Engine::SceneObject>> cupObjects;

    void SetMenu();
    // Background `level` modulo their number (never a negative place).
    void SetBackground(int32_t level);
    // The strip of `levelsToShow` cups, left to right from the last chapter won
    // (`lastCompletedLevel`, or 1 before any): won, to play, locked.
    void SetupScrollView();
    void ClearOldCups();

  protected:
    // Takes over the menu notification; gives it up again when destroyed, so a reloaded scene
    // is never called back into a dead page.
    void OnCreate() override;
    void OnDestroyed() override;

  private:
    Engine::Event<>::Subscription menuSubscription_ = 0;
};
