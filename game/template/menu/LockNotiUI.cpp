/*
 * Compares the stored level with the hero's unlock level and sets the notice to match.
 */
#include "game/template/menu/LockNotiUI.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/template/progression/DataManager.h"

void LockNotiUI::Show(const std::string& noti) {
    if (_textNoti) {
        _textNoti->SetText(noti);
    }
    Object().SetActive(true);
}

void LockNotiUI::Hide() {
    Object().SetActive(false);
}

void LockNotiUI::ShowForHero(const std::string& heroId) {
    const TemplateSystems::DataManager* store = TemplateSystems::DataManager::Instance();
    // Without a store the notice stays as it was.
    if (!store) {
        return;
    }
    const int32_t c = store->GetLevel();
    Engine::Log::Error("level" + std::to_string(c));
    const TemplateSystems::HerosInfoData* row = store->GetInfoDataHero(heroId);
    if (!row) {
        Engine::Log::Warning("[Heroes] No hero row for id " + heroId + "; no lock notice");
    }
    if (!row || c >= row->LevelUnlock) {
        Hide();
        return;
    }
    // Levels count from 0 and chapters from 1: an unlock level of 4 reads "Unlock at chapter 5"
    // and hides once the stored level is 4.
    Show("Unlock at chapter " + std::to_string(static_cast<int64_t>(row->LevelUnlock) + 1));
}
