/*
 * Fills one reward cell from an ItemInfo or from a plain sprite, name and amount. Both ways switch
 * the cell on and store the quantity before its text is built, and both skip labels or icons that
 * are not set. They differ in how they treat negative amounts.
 */
#include "game/gameplay/ui/UIItem.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "game/gameplay/utils/NumberText.h"
#include "game/template/core/UIManager.h"

namespace {

// Whole amounts from a thousand on are grouped or shortened for people ("1,234", "12.5K");
// anything else keeps its shortest exact form ("2.5").
std::string QuantityText(double quantity) {
    // Kept below the int64_t maximum of about 9.22e18, so the cast cannot overflow.
    constexpr double kLargestWhole = 9e18;
    if (std::fabs(quantity) >= 1000.0 && std::fabs(quantity) < kLargestWhole &&
        std::floor(quantity) == quantity) {
        return Korvex::PeopleText(static_cast<int64_t>(quantity));
    }
    return Korvex::ShortestText(quantity);
}

}  // namespace

void UIItem::Setup(const ItemInfo& info) {
    Object().SetActive(true);
    id_ = info.Id;
    quantity_ = info.Quantity;
    itemType_ = info.ItemType;
    if (_txtName) {
        _txtName->SetText(id_);
    }
    if (_icon) {
        if (UISystems::UIManager* screens = UISystems::UIManager::instance.Get()) {
            if (itemType_ == "Equipment") {
                screens->LoadIconEquipments(id_, _icon);
            } else {
                screens->LoadIcon(id_, _icon);
            }
        }
    }
    if (_txtQuantity) {
        // The size is compared, not the sign: with a threshold of 1, -5 is shown without prefix or
        // suffix, while 0.5 is hidden.
        const bool shown = std::fabs(static_cast<float>(quantity_)) >= _valueThreshold;
        _txtQuantity->Object().SetActive(shown);
        std::string text = QuantityText(quantity_);
        if (quantity_ > 0) {
            text = _strPrefix + text + _strSuffix;
        }
        _txtQuantity->SetText(std::move(text));
    }
}

void UIItem::Setup(const std::string& customSprite, const std::string& name, int32_t quantity) {
    Object().SetActive(true);
    // An empty sprite name leaves the current picture in place.
    if (_icon && !customSprite.empty()) {
        _icon->SetSprite(customSprite);
    }
    quantity_ = quantity;
    if (_txtName) {
        _txtName->SetText(name);
    }
    SetupQuantity();
}

void UIItem::SetupQuantity() {
    if (!_txtQuantity) {
        return;
    }
    // Here the sign counts: with a threshold of 1, -5 is hidden.
    const bool shown = quantity_ >= _valueThreshold;
    _txtQuantity->Object().SetActive(shown);
    if (shown) {
        _txtQuantity->SetText(_strPrefix + QuantityText(quantity_) + _strSuffix);
    }
}
