#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ListViewManager;
namespace Engine {
class SceneObject;
}

// The pause screen's summary: the heroes and the passive skills learned in the level, each
// with the number of times its card was picked.
class UIMenuPause : public Engine::Component {
  public:
    Engine::Ref<ListViewManager> listViewHeros;
    Engine::Ref<ListViewManager> listViewSkills;

    // The confirm that stands between the Home button and leaving; hidden until asked, and
    // again whenever the pause screen is set up.
    Engine::Ref<Engine::SceneObject> homeConfirm;

    void ShowUI(const std::vector<std::string>& idHeros, const std::vector<std::string>& idSkills);

    // Home pressed: asks first. Stay closes the question, and the pause screen is as it was.
    void AskHome();
    void Stay();
    // The player leaves the level: it ends as a loss (the gold collected so far is credited,
    // as when the base falls) and the menu comes up.
    void LeaveAsLoss();
};
