/*
 * Works through the menus one press at a time: each call of Step looks at which screen is up,
 * decides from the store and that screen what comes next, and queues a single press. The plan is
 * worked out afresh on each call, so little is carried over: the intent for an item popup, the id
 * to merge, the shop offers already tried and the number of presses. A press that should buy
 * something leaves a snapshot of the coins and the bag, which the next Step or TakeCounts compares
 * with the store before counting it.
 */
#include "game/autoplay/MetaPolicy.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/Rectangle.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/System.h"
#include "game/scene/SceneNames.h"
#include "game/template/core/UIManager.h"
#include "game/template/menu/EquipmentUI.h"
#include "game/template/menu/InfoItemEquipmentPopup.h"
#include "game/template/menu/MergeUI.h"
#include "game/template/menu/TabMenu.h"
#include "game/template/progression/DataManager.h"
#include "game/template/screens/TalentsUI.h"
#include "game/template/shop/ShopCtr.h"
#include "game/template/shop/ShopManager.h"

namespace Lanehold {

namespace {

using TemplateSystems::DataManager;
using TemplateSystems::EquipmentItemRef;

// The press and its release carry the same pointer id, so that they pair up as one tap.
constexpr int kPointer = 8;
// A visit that has not settled after this many presses gives up and plays.
constexpr int kMaxActionsPerVisit = 240;
constexpr int kHero = 0;  // the main hero, "0": the one every level fields

// Better items first: rarity, then level, then the values they add.
int64_t Score(const EquipmentItemRef& item) {
    // Lowest possible score, so an empty slot loses to any real item.
    if (!item) {
        return std::numeric_limits<int64_t>::min();
    }
    // The weights keep the order strict while levels stay below 1000 and the last two terms add up
    // to less than a million: rarity 2 at level 1 gives 2,001,000,000 and beats rarity 1 at level
    // 500 with 1,500,000,000.
    return static_cast<int64_t>(item->Rarity) * 1'000'000'000LL +
           static_cast<int64_t>(item->Level) * 1'000'000LL + item->HP + item->Damage * 4LL;
}

template <class T>
T* FindComponent(Engine::World& world, const char* object) {
    Engine::SceneObject* o = world.FindObject(object);
    return o ? o->GetComponent<T>() : nullptr;
}

bool Usable(const Engine::Ui::Button* button) {
    return button && button->Object().ActiveInHierarchy() && button->IsInteractable();
}

// The cheapest stat level, or the random unlock while something is locked; none when the
// shop has nothing left.
std::optional<int64_t> CheapestInShop(const std::set<const void*>& bought) {
    // The menu step asks for this when Step has found no shop screen by name, so the shop is
    // reached through the UI manager's reference to it.
    const UISystems::UIManager* screens = UISystems::UIManager::instance.Get();
    const Engine::SceneObject* shop = screens ? screens->shopManager.Get() : nullptr;
    if (!shop) {
        return std::nullopt;
    }
    std::optional<int64_t> cheapest;
    auto offer = [&](int64_t price) {
        if (!cheapest || price < *cheapest) {
            cheapest = price;
        }
    };
    if (const ShopCtr* stats = shop->GetComponent<ShopCtr>()) {
        for (const auto& button : stats->uIShopBtns) {
            if (button && !bought.contains(button.Get())) {
                // Rounded up because coins are whole: a price of 12.3 becomes 13, and 12 coins do
                // not reach it.
                offer(static_cast<int64_t>(std::ceil(button->_price)));
            }
        }
    }
    const Engine::SceneObject* panel = shop->FindDescendant(SceneNames::kCollectables);
    const auto* unlocks = panel ? panel->GetComponent<UISystems::ShopManager>() : nullptr;
    // The ShopManager pointer stands for the random unlock in the bought set, as each stat
    // button's pointer stands for its own offer. StepShop inserts the same pointers.
    if (unlocks && !unlocks->AllItemsUnlocked() && !bought.contains(unlocks)) {
        offer(unlocks->itemPrice);
    }
    return cheapest;
}

}  // namespace

// The open expectation and the counts are left alone, so the last press of the previous visit can
// still be confirmed and collected.
void MetaPolicy::Reset() {
    pending_ = Pending::None;
    mergeId_.clear();
    actions_ = 0;
    shopBought_.clear();
}

// A purchase counts once it shows in the store: coins spent, or for a merge or an equip (which
// cost nothing) the bag changed. A press that landed elsewhere counts nothing.
void MetaPolicy::Expect(const char* kind) {
    const DataManager* store = DataManager::Instance();
    // Step confirms before it presses anything, so no earlier snapshot is still open when this one
    // replaces it.
    expected_ =
        Expected{kind, DataManager::COINS, store ? store->BagEquipmentData().size() : size_t(0)};
}

void MetaPolicy::Confirm() {
    if (!expected_) {
        return;
    }
    const DataManager* store = DataManager::Instance();
    const size_t bag = store ? store->BagEquipmentData().size() : 0;
    const std::string& kind = expected_->kind;
    const bool free = kind == "merge" || kind == "equip";
    // A merge turns three items into one, so a bag of 7 must now hold 5 (5 + 2 == 7). An equip
    // passes as long as the bag has not grown, which allows for a swap that puts the old item
    // back. Everything else must have lowered the coins.
    const bool happened =
        free ? (kind == "merge" ? bag + 2 == expected_->bag : bag <= expected_->bag)
             : DataManager::COINS < expected_->coins;
    if (happened) {
        ++counts_[kind];
    }
    // Dropped whether or not it happened: each press gets a single look, so the caller has to
    // leave enough time between steps for the press to take effect.
    expected_.reset();
}

MetaPolicy::Counts MetaPolicy::TakeCounts() {
    // Settles the last press first, so that it is part of the counts handed over.
    Confirm();
    Counts taken;
    taken.swap(counts_);
    return taken;
}

bool MetaPolicy::Press(const Engine::SceneObject& object) {
    const auto* rect = object.GetComponent<Engine::Ui::Rectangle>();
    if (!rect) {
        return false;
    }
    // A cell down a list is scrolled into view first, as a finger would drag it there.
    for (const Engine::SceneObject* o = object.Parent(); o; o = o->Parent()) {
        auto* scroll = o->GetComponent<Engine::Ui::ScrollView>();
        const auto* view = o->GetComponent<Engine::Ui::Rectangle>();
        // Ancestors lacking either component are passed over; the nearest one with both is
        // scrolled and ends the walk.
        if (!scroll || !view) {
            continue;
        }
        // The bounds are compared below, so both must come from a current layout.
        Engine::Ui::System::UpdateLayout();
        const Engine::Ui::Bounds cell = rect->CanvasBounds();
        const Engine::Ui::Bounds box = view->CanvasBounds();
        // The scroll is just the overhang: a cell reaching 130 in a box ending at 100 scrolls by
        // -30, and one starting at -20 in a box starting at 0 scrolls by +20. A cell already
        // inside is left where it is.
        if (cell.max.y > box.max.y) {
            scroll->ScrollBy({0.0f, -(cell.max.y - box.max.y)});
        } else if (cell.min.y < box.min.y) {
            scroll->ScrollBy({0.0f, box.min.y - cell.min.y});
        }
        break;
    }
    // Scrolling may have moved the cell, and the press has to land where it is now.
    Engine::Ui::System::UpdateLayout();
    const glm::vec2 at = Engine::Ui::System::ScreenCenter(*rect);
    Engine::Ui::Input::PushPress(kPointer, at);
    Engine::Ui::Input::PushRelease(kPointer, at);
    // Counts queued presses against the limit of the visit; the early return for an object without
    // a rectangle does not use one up.
    ++actions_;
    return true;
}

bool MetaPolicy::ShowTab(Engine::World& world, int tab) {
    const TabMenu* tabs = FindComponent<TabMenu>(world, SceneNames::kPages);
    // False also covers a missing tab menu, and below a missing button, so callers still check
    // that the page or button they need is there. After true they return at once, and the next
    // call plans again with the new page up.
    if (!tabs || tabs->SelectedIndex() == tab) {
        return false;
    }
    const Engine::SceneObject* button = world.FindObject(SceneNames::Tab(tab));
    return button && Press(*button);
}

bool MetaPolicy::Step(Engine::World& world) {
    // Must come before any new press, since the next Expect overwrites the snapshot.
    Confirm();
    if (!DataManager::Instance() || actions_ >= kMaxActionsPerVisit) {
        return false;
    }
    // The order of these checks decides which screen gets the press when several are found: the
    // merge result goes before the merge screen, and the menu is worked only when none of the
    // others is there.
    if (Engine::SceneObject* done = world.FindObject(SceneNames::kMergeComplete)) {
        const Engine::SceneObject* ok = done->FindDescendant(SceneNames::kOkButton);
        return ok && Press(*ok);
    }
    if (Engine::SceneObject* merge = world.FindObject(SceneNames::kMerge)) {
        return StepMergeScreen(world, *merge);
    }
    if (Engine::SceneObject* popup = world.FindObject(SceneNames::kItemPopup)) {
        return StepItemPopup(*popup);
    }
    if (Engine::SceneObject* shop = world.FindObject(SceneNames::kShop)) {
        return StepShop(world, *shop);
    }
    return StepMenu(world);
}

bool MetaPolicy::StepMergeScreen(Engine::World&, Engine::SceneObject& object) {
    MergeUI* merge = object.GetComponent<MergeUI>();
    if (!merge) {
        return false;
    }
    // StepMenu set the id before opening this screen. Each call then presses one matching cell
    // until the merge button becomes usable, so three copies take three calls and the merge itself
    // a fourth. The first match is pressed each time, so this relies on a picked cell dropping out
    // of the search.
    if (!mergeId_.empty()) {
        if (Usable(merge->mergeButton.Get())) {
            Expect("merge");
            // With the id cleared, the next call on this screen falls through to the back button.
            mergeId_.clear();
            return Press(merge->mergeButton->Object());
        }
        for (const auto& cell : merge->equipmentItems) {
            if (cell && cell->Object().ActiveInHierarchy() && cell->ItemEquipmentData() &&
                cell->ItemEquipmentData()->Id == mergeId_) {
                return Press(cell->Object());
            }
        }
        mergeId_.clear();  // not three after all
    }
    return merge->backButton && Press(merge->backButton->Object());
}

bool MetaPolicy::StepItemPopup(Engine::SceneObject& object) {
    InfoItemEquipmentPopup* popup = object.GetComponent<InfoItemEquipmentPopup>();
    if (!popup) {
        return false;
    }
    // The intent is used up by the first look at the popup, so a popup whose action is done, or
    // not possible, is closed on the next call instead of being pressed again.
    const Pending pending = pending_;
    pending_ = Pending::None;
    // The same button puts an item on and takes it off; isEquipped tells which, so a worn item is
    // not taken off by an equip.
    if (pending == Pending::Equip && !popup->isEquipped && Usable(popup->equipButton.Get())) {
        Expect("equip");
        return Press(popup->equipButton->Object());
    }
    if (pending == Pending::Unequip && popup->isEquipped && Usable(popup->equipButton.Get())) {
        return Press(popup->equipButton->Object());  // a step towards a merge, not a purchase
    }
    // With 250 coins and prices of 100 and then 120, this presses twice and closes the popup with
    // 30 left.
    if (pending == Pending::LevelUp && Usable(popup->levelUpButton.Get()) &&
        DataManager::COINS >= popup->price) {
        Expect("level_up");
        pending_ = Pending::LevelUp;  // again while it can
        return Press(popup->levelUpButton->Object());
    }
    const Engine::SceneObject* close = object.FindDescendant(SceneNames::kCloseButton);
    return close && Press(*close);
}

bool MetaPolicy::StepShop(Engine::World& world, Engine::SceneObject& shop) {
    // The cheapest thing the shop has that the coins reach.
    const Engine::SceneObject* best = nullptr;
    const void* offer = nullptr;
    const char* kind = nullptr;
    float bestPrice = std::numeric_limits<float>::max();
    if (const ShopCtr* stats = shop.GetComponent<ShopCtr>()) {
        for (const auto& button : stats->uIShopBtns) {
            if (button && !shopBought_.contains(button.Get()) &&
                button->_price <= static_cast<float>(DataManager::COINS) &&
                button->_price < bestPrice) {
                const auto* buy = button->Object().GetComponentInChildren<Engine::Ui::Button>();
                if (Usable(buy)) {
                    best = &buy->Object();
                    // The shop button is remembered as the offer, while the press goes to the
                    // Button found on it or beneath it.
                    offer = button.Get();
                    bestPrice = button->_price;
                    kind = "stat_level";
                }
            }
        }
    }
    if (const auto* unlocks =
            FindComponent<UISystems::ShopManager>(world, SceneNames::kCollectables)) {
        if (unlocks->unlocking) {
            // No press is made, so waiting does not count towards the visit's limit.
            return true;  // the reveal runs; wait for it
        }
        if (!shopBought_.contains(unlocks) && Usable(unlocks->unlockRandomButton.Get()) &&
            DataManager::COINS >= unlocks->itemPrice &&
            static_cast<float>(unlocks->itemPrice) < bestPrice) {
            best = &unlocks->unlockRandomButton->Object();
            offer = unlocks;
            kind = "unlock";
        }
    }
    if (best) {
        Expect(kind);
        // Marked when pressed, not when confirmed, so an offer is not tried twice in a visit and
        // the shop runs out of candidates and gets closed.
        shopBought_.insert(offer);
        return Press(*best);
    }
    const Engine::SceneObject* close = shop.FindDescendant(SceneNames::kCloseButton);
    return close && Press(*close);
}

bool MetaPolicy::StepMenu(Engine::World& world) {
    DataManager& store = *DataManager::Instance();
    const std::string hero = std::to_string(kHero);
    // The hero may have no record, or an empty one; each use below checks for both.
    const auto record = store.HeroEquipmentData().find(hero);
    auto worn = [&](const EquipmentItemRef& item) -> EquipmentItemRef {
        if (record == store.HeroEquipmentData().end() || !record->second) {
            return nullptr;
        }
        const auto& slots = record->second->Equipment;
        // The slot is keyed by the name of the equipment type, which is derived from the item's
        // id.
        const auto it = slots.find(std::string(ToString(DataManager::GetEquipmentType(item->Id))));
        return it == slots.end() ? nullptr : it->second;
    };

    // 1. Three equal items into one, counting the one the hero wears: a worn copy is taken off
    // first, since the merged item keeps the highest level of the three and the next grade
    // beats it. Merging comes before equipping, so that the equip step puts on the result
    // instead of wearing one of the three.
    std::map<std::string, int> counts;
    for (const EquipmentItemRef& item : store.BagEquipmentData()) {
        // Items of this rarity are left out of the count, so they are not considered for merging.
        if (item && item->Rarity != TemplateSystems::TypeRarity::Immortal2) {
            ++counts[item->Id];
        }
    }
    for (const auto& [id, count] : counts) {
        // An id without a successor, or with one the store does not know, cannot be merged.
        const std::string next = MergeUI::GetNewItemId(id);
        if (next.empty() || !store.GetEquipmentInfo(next)) {
            continue;
        }
        if (count >= 3) {
            if (ShowTab(world, 1)) {
                return true;
            }
            const Engine::SceneObject* open = world.FindObject(SceneNames::kMergeButton);
            if (!open) {
                return false;
            }
            // Tells StepMergeScreen which copies to pick once the screen is open.
            mergeId_ = id;
            return Press(*open);
        }
        // Two in the bag and one worn make three. Taking the worn one off goes through the item
        // popup; a later call then counts three in the bag and takes the branch above, before the
        // equip step could put it back on.
        if (count == 2 && record != store.HeroEquipmentData().end() && record->second) {
            for (const auto& [slot, item] : record->second->Equipment) {
                if (!item || item->Id != id) {
                    continue;
                }
                if (ShowTab(world, 1)) {
                    return true;
                }
                const EquipmentUI* page =
                    FindComponent<EquipmentUI>(world, SceneNames::kPageEquipment);
                if (!page || page->currentHeroId != hero) {
                    return false;
                }
                for (const auto& side : {page->leftSlots, page->rightSlots}) {
                    for (const auto& cell : side) {
                        if (cell && cell->ItemEquipmentData() == item) {
                            pending_ = Pending::Unequip;
                            return Press(cell->Object());
                        }
                    }
                }
            }
        }
    }

    // 2. The best item for each slot.
    for (const EquipmentItemRef& item :
         DataManager::SortBagEquipmentData(store.BagEquipmentData())) {
        // Strictly better only: swapping items of equal score would go on without end, each being
        // as good as the other.
        if (Score(item) > Score(worn(item))) {
            if (ShowTab(world, 1)) {
                return true;
            }
            const EquipmentUI* page = FindComponent<EquipmentUI>(world, SceneNames::kPageEquipment);
            if (!page || page->currentHeroId != hero) {
                return false;
            }
            for (const auto& cell : page->equipmentItems) {
                if (cell && cell->ItemEquipmentData() == item) {
                    pending_ = Pending::Equip;
                    return Press(cell->Object());
                }
            }
            // The better item has no cell on the page, so the plan moves on to the purchases.
            break;
        }
    }

    // 3. Purchases, cheapest first.
    struct Offer {
        int64_t price;
        // 1 is the equipment page, 2 the home page with the shop button, 3 the talents page.
        int tab;
        const char* what;
        EquipmentItemRef item;
    };
    std::vector<Offer> offers;
    if (record != store.HeroEquipmentData().end() && record->second) {
        for (const auto& [slot, item] : record->second->Equipment) {
            if (!item) {
                continue;
            }
            const auto* limits = store.GetRankUpBonusInfoData(item->Rarity);
            const std::optional<int32_t> price = store.FindPriceInfo(item->Level + 1);
            // The next level must stay below the limit: with a limit of 10, an item at level 8 is
            // offered level 9, and one at level 9 gets no offer.
            if (limits && price && item->Level + 1 < limits->UpgradeLvMax) {
                offers.push_back({*price, 1, "level_up", item});
            }
        }
        const auto& talents = record->second->Talents;
        offers.push_back({store.GetTalentPrice(talents.LevelAttack + 1), 3, "Attack", nullptr});
        offers.push_back({store.GetTalentPrice(talents.LevelHP + 1), 3, "HP", nullptr});
    }
    if (const std::optional<int64_t> shopPrice = CheapestInShop(shopBought_)) {
        // The whole shop is one offer at its cheapest price; StepShop picks the actual item once
        // the shop is open.
        offers.push_back({*shopPrice, 2, "shop", nullptr});
    }
    std::sort(offers.begin(), offers.end(),
              [](const Offer& a, const Offer& b) { return a.price < b.price; });
    for (const Offer& offer : offers) {
        // Sorted by price, so once one is out of reach the rest are too.
        if (offer.price > DataManager::COINS) {
            break;
        }
        if (ShowTab(world, offer.tab)) {
            return true;
        }
        if (offer.tab == 2) {
            const Engine::SceneObject* shop = world.FindObject(SceneNames::kShopButton);
            if (shop) {
                return Press(*shop);
            }
            // An offer whose control cannot be found gives way to the next dearer one, here and in
            // the branches below.
            continue;
        }
        if (offer.tab == 1) {
            const EquipmentUI* page = FindComponent<EquipmentUI>(world, SceneNames::kPageEquipment);
            if (!page || page->currentHeroId != hero) {
                continue;
            }
            for (const auto& slot : {page->leftSlots, page->rightSlots}) {
                for (const auto& cell : slot) {
                    if (cell && cell->ItemEquipmentData() == offer.item) {
                        // Opens the item's popup only; the coins are spent there, by
                        // StepItemPopup.
                        pending_ = Pending::LevelUp;
                        return Press(cell->Object());
                    }
                }
            }
            continue;
        }
        const TalentsUI* page = FindComponent<TalentsUI>(world, SceneNames::kPageTalents);
        if (!page || page->currentHeroId != hero) {
            continue;
        }
        // Made a string first, because comparing two char pointers would compare addresses. Card 0
        // is attack and card 1 is HP.
        const auto& card = page->talentCards[std::string(offer.what) == "Attack" ? 0 : 1];
        if (card && Usable(card->upgradeButton.Get())) {
            Expect("talent");
            return Press(card->upgradeButton->Object());
        }
    }

    // Done: back home, where play is.
    return ShowTab(world, 2);
}

}  // namespace Lanehold
