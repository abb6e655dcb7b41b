#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/template/core/TYPELEVEL.h"

// The shop's authored data (content/progression/shop.json): the stat buttons with their
// prices, the collectables with their pictures and previews, and the price of a random unlock.
struct ShopContent {
    // `_value` is what each level adds: base health points for LEVELHp, percent of the heroes'
    // attack for LEVELDmg, of the gold a kill pays for LEVELIncome and of the experience a tap
    // gives for LEVELEnergy.
    struct StatButton {
        UISystems::TYPELEVEL _type = UISystems::TYPELEVEL::LEVELEnergy;
        float _price = 0.0f;
        float _value = 0.0f;
    };
    struct Item {
        std::string name;
        std::string picture;
        std::string preview;
    };
    std::vector<StatButton> statButtons;
    int itemPrice = 0;
    std::vector<Item> items;

    // The loaded content's shop.
    static const ShopContent& Current();
    // What a stat button is called on screen.
    static std::string StatCaption(UISystems::TYPELEVEL type);
    // What `level` levels of a counter add in all (the first button of that counter); 0 for a
    // counter no button sells.
    float StatAmount(UISystems::TYPELEVEL type, int32_t level) const;
};
