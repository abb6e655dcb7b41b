#include "game/template/shop/UIShopBtn.h"
#include "engine/ui/Rectangle.h"

#include <string>

#include "game/gameplay/utils/NumberText.h"
#include "game/template/core/PlayerPrefsManager.h"
#include "game/template/core/UIManager.h"
#include "game/template/progression/DataManager.h"

using TemplateSystems::DataManager;

void UIShopBtn::Setup() {
    _level = UISystems::PlayerPrefsManager::GetLevel(_type);
    _levelNext = _level + 1;
    ShowLabels();
}

void UIShopBtn::ShowLabels() {
    if (_textPrice) {
        const std::string price = Korvex::ShortestText(_price);
        _textPrice->SetText(_price > static_cast<float>(DataManager::COINS)
                                ? "<color=red>" + price + "</color>"
                                : price);
    }
    if (_textLevel) {
        _textLevel->SetText("Lv " + std::to_string(_levelNext));
    }
}

void UIShopBtn::Buy() {
    if (_price > static_cast<float>(DataManager::COINS)) {
        return;
    }
    {
        // The coins and the level are one stored change, counted from the stored level: the
        // button's own copy may be older than what is stored.
        DataManager::Change change;
        UISystems::UIManager::AddCoins(-static_cast<int>(_price));
        _level = UISystems::PlayerPrefsManager::GetLevel(_type) + 1;
        _levelNext = _level + 1;
        UISystems::PlayerPrefsManager::SaveLevel(_type, _level);
    }
    ShowLabels();
    UISystems::UIManager::CelebrateHere(Object().GetComponent<Engine::Ui::Rectangle>(),
                                        "sfx_ui_purchase");
}
