/*
 * Fills one bonus line from its data and can be called again on the same line, since both marks
 * are switched on every call.
 */
#include "game/template/screens/BonusItemUI.h"

#include "engine/core/SceneObject.h"
#include "game/template/progression/DataManager.h"

void BonusItemUI::Setup(const TemplateSystems::BonusItemData& bonusItem) {
    using TemplateSystems::BonusItemType;
    Object().SetActive(true);
    // Without a store the marks keep this colour, whose alpha is 0.
    glm::vec4 color(0.0f);
    if (const TemplateSystems::DataManager* store = TemplateSystems::DataManager::Instance()) {
        color = store->GetColor(bonusItem.Rarity);
    }
    // Any type other than Active is drawn as locked, with grey text.
    const bool active = bonusItem.Type == BonusItemType::Active;
    if (infoText) {
        infoText->SetText(bonusItem.TextInfo);
        infoText->SetColor(active ? glm::vec4(1.0f) : glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
    }
    if (iconActive) {
        iconActive->Object().SetActive(active);
        iconActive->SetColor(color);
    }
    if (iconLock) {
        iconLock->Object().SetActive(!active);
        iconLock->SetColor(color);
    }
}
