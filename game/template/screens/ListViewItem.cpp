#include "game/template/screens/ListViewItem.h"

#include "engine/core/SceneObject.h"
#include "game/template/core/UIManager.h"
#include "game/template/menu/UIStarCtr.h"
#include "game/template/screens/MenuGame.h"

void ListViewItem::Init(const std::string& skillId, int stars) {
    id = skillId;
    countStar = stars;
    if (UISystems::UIManager* screens = UISystems::UIManager::Instance()) {
        if (MenuGame* cards = screens->MenuGameCtr.Get()) {
            cards->LoadIcon(id, iconImage);
        }
    }
    Object().SetActive(true);
    if (uIStarCtr) {
        uIStarCtr->DisplayStars(countStar, false);
    }
}
