/*
 * Keeps one upgrade row in step with the stored level and the coin balance, and carries out its
 * purchase. Enabling the row subscribes to balance changes and reads the level; the labels are
 * then redrawn from the fields, without reading the store again. A purchase spends the coins,
 * raises the stored level and redraws. The code relies on _levelNext being _level + 1, so both are
 * set together.
 */
#include "game/template/shop/UIShopBtn.h"
#include "engine/ui/Button.h"
#include "engine/ui/Rectangle.h"

#include <string>

#include "engine/core/Concat.h"
#include "game/gameplay/utils/NumberText.h"
#include "game/template/core/PlayerPrefsManager.h"
#include "game/template/core/UIManager.h"
#include "game/template/progression/DataManager.h"
#include "game/template/shop/PriceTag.h"
#include "game/template/shop/ShopContent.h"

using TemplateSystems::DataManager;

void UIShopBtn::OnEnabled() {
    // Dropping the earlier subscription first keeps a single one, so a balance change redraws the
    // row once.
    DataManager::CoinsChanged().Remove(coinsSubscription_);
    coinsSubscription_ = DataManager::CoinsChanged().Add(Life(), [this] { ShowLabels(); });
    Setup();
}

void UIShopBtn::OnDisabled() {
    DataManager::CoinsChanged().Remove(coinsSubscription_);
    coinsSubscription_ = 0;
}

void UIShopBtn::Setup() {
    _level = UISystems::PlayerPrefsManager::GetLevel(_type);
    _levelNext = _level + 1;
    ShowLabels();
}

bool UIShopBtn::Affordable() const {
    // A balance equal to the price is enough.
    return _price <= static_cast<float>(DataManager::COINS);
}

void UIShopBtn::ShowLabels() {
    PriceTag::Show(_buyButton.Get(), _textPrice.Get(), Korvex::ShortestText(_price), Affordable());
    if (_textLevel) {
        _textLevel->SetText("Lv " + std::to_string(_levelNext));
    }
    if (_textEffect) {
        // With _value 2 and _level 3, a damage row reads "Next: +8% attack (now +6%)".
        const float now = _value * static_cast<float>(_level);
        const float next = _value * static_cast<float>(_levelNext);
        std::string text = Engine::Concat("Next: ", StatEffectText(_type, next));
        // At level 0 nothing has been bought, so the bracket is left out.
        if (_level > 0) {
            text += Engine::Concat(" (now ", StatAmountText(_type, now)) + ")";
        }
        _textEffect->SetText(text);
    }
}

void UIShopBtn::Buy() {
    // Checked at the press itself, before anything changes: a short balance leaves coins and level
    // alone.
    if (!Affordable()) {
        PriceTag::SayNotEnoughCoins();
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
    // Needed besides the balance event, because the labels depend on the level fields set just
    // above.
    ShowLabels();
    // From the price pressed (the row when it has no button of its own).
    const Engine::Ui::Button* pressed = Object().GetComponentInChildren<Engine::Ui::Button>();
    UISystems::UIManager::CelebrateHere(
        (pressed ? pressed->Object() : Object()).GetComponent<Engine::Ui::Rectangle>(),
        "sfx_ui_purchase");
}

std::string UIShopBtn::StatAmountText(UISystems::TYPELEVEL type, float amount) {
    const std::string number = Engine::Concat("+", Korvex::ShortestText(amount));
    // Health is a flat number of points; the other types are percentages.
    return type == UISystems::TYPELEVEL::LEVELHp ? number : number + "%";
}

std::string UIShopBtn::StatEffectText(UISystems::TYPELEVEL type, float amount) {
    const std::string number = StatAmountText(type, amount);
    switch (type) {
        case UISystems::TYPELEVEL::LEVELHp:
            return number + " base HP";
        case UISystems::TYPELEVEL::LEVELDmg:
            return number + " attack";
        case UISystems::TYPELEVEL::LEVELIncome:
            return number + " gold";
        case UISystems::TYPELEVEL::LEVELEnergy:
            return number + " tap XP";
        // No wording for these two: the bare amount is returned. Naming them instead of using a
        // default lets compiler switch warnings catch a new type.
        case UISystems::TYPELEVEL::LEVEL:
        case UISystems::TYPELEVEL::First:
            break;
    }
    return number;
}
