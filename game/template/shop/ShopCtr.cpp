/*
 * Switches on each stat button's object, passing over empty references.
 */
#include "game/template/shop/ShopCtr.h"

#include "engine/core/SceneObject.h"

void ShopCtr::Setup() {
    for (const auto& button : uIShopBtns) {
        if (button) {
            button->Object().SetActive(true);
        }
    }
}
