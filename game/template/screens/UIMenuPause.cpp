#include "game/template/screens/UIMenuPause.h"

#include "game/template/screens/ListViewManager.h"

void UIMenuPause::ShowUI(const std::vector<std::string>& idHeros,
                         const std::vector<std::string>& idSkills) {
    if (listViewHeros) {
        listViewHeros->UpdateList(idHeros);
    }
    if (listViewSkills) {
        listViewSkills->UpdateList(idSkills);
    }
}
