#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ListViewManager;

// The pause screen's summary: the heroes and the passive skills learned in the level, each
// with the number of times its card was picked.
class UIMenuPause : public Engine::Component {
  public:
    Engine::Ref<ListViewManager> listViewHeros;
    Engine::Ref<ListViewManager> listViewSkills;

    void ShowUI(const std::vector<std::string>& idHeros, const std::vector<std::string>& idSkills);
};
