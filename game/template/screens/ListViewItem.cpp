#include "game/template/screens/ListViewItem.h"

#include "engine/core/SceneObject.h"
#include "game/template/core/UIManager.h"

void ListViewItem::Init(const std::string& skillId, int stars) {
    id = skillId;
    countStar = stars;
    if (iconImage) {
        if (UISystems::UIManager* screens = UISystems::UIManager::instance.Get()) {
            // The load drops its result when the cell is gone by then (a strip rebuilt).
            screens->LoadIcon(IconId(id), iconImage);
        }
    }
    Object().SetActive(true);
    if (uIStarCtr) {
        uIStarCtr->DisplayStars(countStar, false);
    }
}
