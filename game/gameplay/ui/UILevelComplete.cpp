/*
 * Fills an end screen with caption, time and rewards, and decides where its home button leads.
 * Wins and losses share this component, so OnHomeClick tells them apart by comparing itself with
 * the manager's win screen.
 */
#include "game/gameplay/ui/UILevelComplete.h"

#include "engine/core/Log.h"
#include "engine/core/Saturating.h"
#include "game/gameplay/core/GameManager.h"
#include "game/gameplay/skills/SkillManager.h"
#include "game/template/core/UIManager.h"
#include "game/template/screens/UIGameCtr.h"

std::string UILevelComplete::HudSurvivalTime() {
    if (const UIGameCtr* hud = UIGameCtr::Current()) {
        return hud->GetSurvivalTime();
    }
    return UIGameCtr::FormatTime(0.0f);
}

void UILevelComplete::SetInfo(const std::string& info, int numSecond) {
    // The time is read at the moment of this call; a caller that resets the HUD first must pass an
    // earlier reading to the other overload.
    SetInfo(info, numSecond, HudSurvivalTime());
}

void UILevelComplete::SetInfo(const std::string& info, int /*numSecond*/,
                              const std::string& clearTime) {
    if (_txtChapter) {
        _txtChapter->SetText(info);
    }
    if (_textClearTime) {
        _textClearTime->SetText(clearTime);
    }
}

void UILevelComplete::SetupReward(int goldAmout,
                                  const std::vector<TemplateSystems::EquipmentInfData>* infDatas) {
    std::vector<ItemInfo> items;
    items.push_back(ItemInfo{"1", "Currency", static_cast<double>(goldAmout)});
    if (infDatas) {
        for (const auto& grade : *infDatas) {
            // Equipment carries quantity 0, so a cell with the default threshold shows no amount
            // for it.
            items.push_back(ItemInfo{grade.ID, "Equipment", 0.0});
        }
    }
    if (_itemList) {
        _itemList->Setup(items, false);
    }
}

void UILevelComplete::OnHomeClick() {
    UISystems::UIManager* screens = UISystems::UIManager::instance.Get();
    if (!screens) {
        return;
    }
    // Only a win has advanced the chapter: the hero of the chapter before it is the one just
    // earned. After a loss that lookup would announce an old hero again.
    if (screens->UILevelWin.Get() != this) {
        screens->SetMenu();
        return;
    }
    std::string id;
    const Korvex::GameManager* game =
        Korvex::GameManager::IsInstanceValid() ? Korvex::GameManager::Instance() : nullptr;
    const Korvex::SkillManager* skills =
        Korvex::SkillManager::IsInstanceValid() ? Korvex::SkillManager::Instance() : nullptr;
    if (game && skills && skills->Database()) {
        // With the index at 3 after a win, the lookup uses 2. The saturating add keeps the lowest
        // int from overflowing.
        const int cleared = Engine::SaturatingAdd(game->CurrentChapterIndex(), -1);
        id = skills->Database()->GetHeroesUnlockedAtChapter(cleared);
    }
    Engine::Log::Error("iD: " + id);
    // The id also stays empty when a manager or the skill database is absent, and the menu is then
    // the way on.
    if (id.empty()) {
        screens->SetMenu();
    } else {
        screens->SetRewardHero(id);
    }
}
