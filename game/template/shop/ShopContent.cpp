/*
 * Gives access to the loaded shop data, names the stat counters and works out what their levels
 * add. The amounts are linear and come from the first button of the matching type.
 */
#include "game/template/shop/ShopContent.h"

#include <algorithm>

#include "game/gameplay/data/GameContent.h"

const ShopContent& ShopContent::Current() {
    return Korvex::GameContent::Current().shopContent;
}

std::string ShopContent::StatCaption(UISystems::TYPELEVEL type) {
    switch (type) {
        case UISystems::TYPELEVEL::LEVELEnergy:
            return "Energy";
        case UISystems::TYPELEVEL::LEVELHp:
            return "Base HP";
        case UISystems::TYPELEVEL::LEVELDmg:
            return "Damage";
        case UISystems::TYPELEVEL::LEVELIncome:
            return "Income";
        case UISystems::TYPELEVEL::LEVEL:
            return "Level";
        case UISystems::TYPELEVEL::First:
            break;
    }
    // First ends up here, as does a value without a case, and shows its ToString name.
    return std::string(ToString(type));
}

float ShopContent::StatAmount(UISystems::TYPELEVEL type, int32_t level) const {
    for (const StatButton& button : statButtons) {
        if (button._type == type) {
            // With a _value of 5, level 3 gives 15; a negative level counts as 0.
            return button._value * static_cast<float>(std::max(level, 0));
        }
    }
    return 0.0f;
}
