#pragma once
#include <string>
#include <vector>

#include "game/template/core/TYPELEVEL.h"

// The shop's authored data (content/progression/shop.json): the stat buttons with their
// prices, the collectables with their pictures and previews, and the price of a random unlock.
struct ShopContent {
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
};
