#include "game/template/screens/ListViewItem.h"

#include "engine/core/SceneObject.h"
#include "game/template/core/UIManager.h"
#include "game/template/screens/MenuGame.h"

void ListViewItem::Init(const std::string& skillId, int stars) {
    id = skillId;
    countStar = stars;
    if (iconImage) {
        if (UISystems::UIManager* screens = UISystems::UIManager::instance.Get()) {
            // Through the card screen's loader, where the latest request for an image wins and
            // a cell gone by then is left alone.
            if (MenuGame* cards = screens->MenuGameCtr.Get()) {
                cards->LoadIcon(IconId(id), iconImage);
            } else {
                screens->LoadIcon(IconId(id), iconImage);
            }
        }
    }
    Object().SetActive(true);
    if (uIStarCtr) {
        uIStarCtr->DisplayStars(countStar, false);
    }
}
