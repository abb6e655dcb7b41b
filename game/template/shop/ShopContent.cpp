#include "game/template/shop/ShopContent.h"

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
    return std::string(ToString(type));
}
