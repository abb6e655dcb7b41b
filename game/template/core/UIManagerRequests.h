#pragma once
#include <string>
#include <vector>

#include "game/template/progression/EquipmentInfData.h"

namespace UISystems {

// What the gameplay asks of the live screen controller, without knowing it or any screen.
// UIManager answers every request; Live() is none while no controller is alive, and then the
// gameplay asks nothing.
class UIManagerRequests {
  public:
    static UIManagerRequests* Live() { return live_ ? live_() : nullptr; }

    virtual void OnStart() = 0;
    virtual void SetMenuGame() = 0;
    virtual void SetLevelComplete(int starsCount) = 0;
    virtual void SetGameover() = 0;
    virtual void SetTutorial(int id) = 0;
    virtual void CloseTutorial(int id) = 0;
    virtual void SetTutorialElement() = 0;
    // The pause summary's icons: the heroes and the passive skills learned this level.
    virtual void ShowPauseSummary(const std::vector<std::string>& idHeros,
                                  const std::vector<std::string>& idSkills) = 0;
    // The HUD's survival time as the level-complete panel shows it.
    virtual std::string SurvivalTime() const = 0;
    // What the end panels show: the chapter's name, its planned seconds, the survival time, the
    // gold and, for a win, the equipment drawn.
    virtual void ShowLevelWin(const std::string& area, int seconds, const std::string& clearTime,
                              int gold,
                              const std::vector<TemplateSystems::EquipmentInfData>& rewards) = 0;
    virtual void ShowLevelLose(const std::string& area, int seconds, int gold) = 0;

  protected:
    ~UIManagerRequests() = default;
    // How Live() finds the live controller: set by the controller's class when one is created.
    static inline UIManagerRequests* (*live_)() = nullptr;
};

}  // namespace UISystems
