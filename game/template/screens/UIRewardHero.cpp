/*
 * Puts one hero on the reward panel by id: the model view, the name and the line on its element,
 * each skipped when its view or label is absent. The name comes from the DataManager and the
 * element from the character database, so either lookup can miss without the other.
 */
#include "game/template/screens/UIRewardHero.h"

#include "engine/core/Log.h"
#include "game/gameplay/data/GameContent.h"
#include "game/gameplay/ui/ElementHint.h"
#include "game/template/core/UIManager.h"
#include "game/template/menu/Hero3dUI.h"
#include "game/template/progression/DataManager.h"

void UIRewardHero::ShowRewardHeroById(const std::string& id) {
    if (id.empty()) {
        Engine::Log::Warning("Hero ID is null or empty!");
        return;
    }
    if (Hero3dUI* view = Hero3dUI::Instance()) {
        view->ShowHeroById(id);
    }
    const TemplateSystems::DataManager* store = TemplateSystems::DataManager::Instance();
    const TemplateSystems::HerosInfoData* info = store ? store->GetInfoDataHero(id) : nullptr;
    if (!info) {
        Engine::Log::Warning("[Reward Hero] No hero info for id \"" + id + "\"");
    }
    if (txtName) {
        // A missing info empties the label, so the hero shown before does not leave its name here.
        txtName->SetText(info ? info->Name : std::string());
    }
    if (txtStrongAgainst) {
        std::string text;
        for (const Korvex::Character& hero :
             Korvex::GameContent::Current().charactersDatabase.Characters()) {
            // The search runs to the end, so the last character with this id decides; no match
            // leaves the text empty.
            if (hero.id == id) {
                text = ElementHint::StrongAgainst(hero.elementType);
            }
        }
        txtStrongAgainst->SetText(text);
    }
}

void UIRewardHero::OnClose() {
    if (UISystems::UIManager* screens = UISystems::UIManager::Instance()) {
        screens->SetMenu();
    }
}
