#pragma once
#include <string>

// One reward as a list shows it: an equipment grade (ItemType "Equipment") or a currency.
struct ItemInfo {
    std::string Id;
    std::string ItemType;
    double Quantity = 0.0;
};
