/*
 * Reads the shop from progression/shop.json into content.shopContent: the stat buttons, the one
 * price shared by the items, and the items with their pictures. ReadShop walks both lists row by
 * row, checks each member as it is read and appends the row. Nothing is cleared first, so the
 * lists are expected to be empty when the load starts.
 */
#include "game/gameplay/data/loaders/ShopLoader.h"

#include <string_view>

namespace Korvex {

namespace {

// A test on the text alone; no file is looked up. "icons/a.png" passes, while "/icons/a.png" and
// "icons/../a.png" do not. The test for an empty string must come first, since front() needs at
// least one character.
bool Address(const std::string& s) {
    return !s.empty() && s.find("..") == std::string::npos && s.front() != '/';
}

void ReadShop(const ContentValue& root, GameContent& content) {
    ShopContent& shop = content.shopContent;
    ContentObject object(root);
    if (auto buttons = object.Required("statButtons")) {
        for (const ContentValue& element : buttons->Elements()) {
            ContentObject row(element);
            ShopContent::StatButton button;
            row.ReadRequired("_type", button._type);
            row.ReadChecked(
                "_price", button._price, [](float v) { return v >= 0.0f; }, "must not be negative",
                ContentObject::Presence::Required);
            // What each level adds in play: a negative level would take away.
            row.ReadChecked(
                "_value", button._value, [](float v) { return v >= 0.0f; }, "must not be negative",
                ContentObject::Presence::Required);
            row.End();
            // The row is stored even when one of its members was refused, so the buttons keep the
            // order and number of the rows read.
            shop.statButtons.push_back(button);
        }
    }
    object.ReadChecked(
        "itemPrice", shop.itemPrice, [](int v) { return v >= 0; }, "must not be negative",
        ContentObject::Presence::Required);
    if (auto items = object.Required("items")) {
        for (const ContentValue& element : items->Elements()) {
            ContentObject row(element);
            ShopContent::Item item;
            row.ReadRequired("name", item.name);
            row.ReadChecked("picture", item.picture, Address,
                            "must be an address inside the asset folder",
                            ContentObject::Presence::Required);
            row.ReadChecked("preview", item.preview, Address,
                            "must be an address inside the asset folder",
                            ContentObject::Presence::Required);
            row.End();
            shop.items.push_back(std::move(item));
        }
        // Item 0 is always unlocked: a shop without items has nothing to show.
        if (shop.items.empty()) {
            // Reached only when the member exists, as a missing one never enters this block.
            items->Fault("must list at least one item");
        }
    }
    object.End();
}

}  // namespace

void LoadShopContent(ContentLoad& load, GameContent& content) {
    load.ReadFile("progression/shop.json",
                  [&](const ContentValue& root) { ReadShop(root, content); });
}

}  // namespace Korvex
