/*
 * Runs a grid of collectable cells and sells a random locked one for itemPrice coins. The unlock
 * flags live in PlayerPrefsManager; the cells are a view of them that LoadData builds and OpenShop
 * redraws. A purchase goes from UnlockItem, which pays and stores, through Suspense, which moves
 * the outline about, to Reveal, which shows the item and frees the panel. While unlocking is set,
 * selections and further purchases are refused, and chosen_ holds the item already bought.
 */
#include "game/template/shop/ShopManager.h"
#include "engine/ui/Rectangle.h"
#include "game/gameplay/common/Sfx.h"

#include "engine/core/Clock.h"
#include "engine/core/Concat.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/routine/Waits.h"
#include "game/gameplay/utils/NumberText.h"
#include "game/template/core/PlayerPrefsManager.h"
#include "game/template/core/UIManager.h"
#include "game/template/progression/DataManager.h"
#include "game/template/shop/PriceTag.h"

namespace UISystems {

using TemplateSystems::DataManager;

namespace {
constexpr float kSuspenseSeconds = 3.0f;
}

// Counts the children of buttonsParent, not shopButtons, which stays empty when LoadData gives up
// early.
int32_t ShopManager::ItemCount() const {
    return buttonsParent ? static_cast<int32_t>(buttonsParent->GetTransform().ChildCount()) : 0;
}

// Null means an index out of range or a child without a ShopButton, so callers test the result.
ShopButton* ShopManager::Cell(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= shopButtons.size()) {
        return nullptr;
    }
    return shopButtons[static_cast<size_t>(index)].Get();
}

void ShopManager::OnFirstActive() {
    if (unlockRandomPriceText) {
        unlockRandomPriceText->SetText(Korvex::GroupedText(itemPrice));
    }
    // The order matters: LoadData fills shopButtons, which AddListeners then walks to hook up the
    // clicks.
    LoadData();
    AddListeners();
    OpenShop();
}

void ShopManager::OnEnabled() {
    // Dropping the old subscription first keeps a single one however often the panel is enabled.
    DataManager::CoinsChanged().Remove(coinsSubscription_);
    coinsSubscription_ = DataManager::CoinsChanged().Add(Life(), [this] { ShowPrice(); });
    // Before LoadData has succeeded there are no cells to redraw; OnFirstActive opens the shop
    // itself.
    if (loaded_) {
        OpenShop();
    }
}

void ShopManager::ShowPrice() {
    // Looks like the stat rows: dimmed with a red price while the coins fall short, and still
    // tappable so that a tap says so.
    if (unlockRandomButton) {
        PriceTag::Show(unlockRandomButton.Get(), unlockRandomPriceText.Get(),
                       std::to_string(itemPrice), DataManager::COINS >= itemPrice);
    }
}

void ShopManager::ShowCollection() {
    if (!collectionText) {
        return;
    }
    int32_t unlocked = 0;
    for (int32_t i = 0; i < ItemCount(); ++i) {
        unlocked += IsItemUnlocked(i) ? 1 : 0;
    }
    collectionText->SetText(Engine::Concat("Collection ", std::to_string(unlocked)) + " of " +
                            std::to_string(ItemCount()) + ": keepsakes, they give nothing in play");
}

void ShopManager::OnDisabled() {
    DataManager::CoinsChanged().Remove(coinsSubscription_);
    coinsSubscription_ = 0;
    // The item is already paid for and stored, so closing during the suspense just skips to its
    // end. Reveal also clears unlocking, which blocks selections and purchases.
    if (unlocking && chosen_ >= 0) {
        Reveal(chosen_);
    }
}

void ShopManager::LoadData() {
    // Item 0 is stored as unlocked on each load, before the cells are drawn, so it is never among
    // the items for sale.
    UnlockItem(0);
    shopButtons.clear();
    const int32_t count = ItemCount();
    // Sprites are matched to cells by index, so there must be at least one per child. Returning
    // here leaves loaded_ false and the cell list empty.
    if (static_cast<int32_t>(itemsSprites.size()) < count) {
        Engine::Log::Error(
            "Not enough Sprites added to the itemsSprites Array, configuration Impossible");
        return;
    }
    // A null buttonsParent gives a count of 0, so the loop does not reach through it.
    for (int32_t i = 0; i < count; ++i) {
        Engine::SceneObject& child =
            buttonsParent->GetTransform().Child(static_cast<size_t>(i))->Object();
        ShopButton* cell = child.GetComponent<ShopButton>();
        // A missing cell is still added, as null, so that a position in shopButtons stays equal to
        // the child index and the item index.
        shopButtons.emplace_back(cell);
        if (!cell) {
            Engine::Log::Warning("[Shop] Item " + std::to_string(i) + " has no cell");
            continue;
        }
        cell->Configure(itemsSprites[static_cast<size_t>(i)]);
        if (i == 0 && cell->contour) {
            cell->contour->SetColor(glm::vec4(1.0f));
        }
        if (IsItemUnlocked(i)) {
            cell->Unlock();
            cell->SetContainerSprite(unlockedSprite);
        } else {
            cell->Lock();
            cell->SetContainerSprite(lockedSprite);
        }
    }
    loaded_ = true;
    ShowPrice();
}

void ShopManager::AddListeners() {
    // Each cell's own button, by its child index.
    Engine::Ref<ShopManager> self(this);
    for (size_t i = 0; i < shopButtons.size(); ++i) {
        ShopButton* cell = shopButtons[i].Get();
        if (!cell || !cell->thisButton) {
            continue;
        }
        // The index is captured by value, so each cell reports its own, and the panel is tested in
        // case it is gone by the time of the click.
        cell->thisButton->Clicked().Assign([self, i] {
            if (self) {
                self->SelectItem(static_cast<int32_t>(i));
            }
        });
    }
}

void ShopManager::OpenShop() {
    // Stored unlocks may have changed while the panel was closed.
    for (int32_t i = 0; i < static_cast<int32_t>(shopButtons.size()); ++i) {
        if (ShopButton* cell = Cell(i)) {
            const bool open = IsItemUnlocked(i);
            if (open) {
                cell->Unlock();
            } else {
                cell->Lock();
            }
            cell->SetContainerSprite(open ? unlockedSprite : lockedSprite);
        }
    }
    if (unlockRandomButton) {
        unlockRandomButton->SetInteractable(!unlocking);
        // The flag is stored at purchase, so buying the last item hides this button at once,
        // before the suspense ends.
        unlockRandomButton->Object().SetActive(!AllItemsUnlocked());
    }
    ShowPrice();
    ShowCollection();
}

// Stores the flag only: no coins are taken and no cell is redrawn, which is left to the caller.
void ShopManager::UnlockItem(int32_t itemIndex) {
    PlayerPrefsManager::SetItemUnlockedState(itemIndex, 1);
}

bool ShopManager::IsItemUnlocked(int32_t itemIndex) const {
    return PlayerPrefsManager::GetItemUnlockedState(itemIndex) == 1;
}

bool ShopManager::AllItemsUnlocked() const {
    for (int32_t i = 0; i < ItemCount(); ++i) {
        if (!IsItemUnlocked(i)) {
            return false;
        }
    }
    return true;
}

void ShopManager::PlayIfNamed(const std::string& sound) {
    if (!sound.empty()) {
        Korvex::PlaySfx(sound);
    }
}

// Outlines one cell and fades the others; an index outside the grid fades them all.
void ShopManager::Switch(int32_t index) {
    for (int32_t i = 0; i < static_cast<int32_t>(shopButtons.size()); ++i) {
        if (ShopButton* cell = Cell(i)) {
            cell->SetSelected(i == index);
        }
    }
}

void ShopManager::SelectItem(int32_t itemIndex) {
    // The suspense owns the outline until it ends.
    if (unlocking) {
        return;
    }
    Switch(itemIndex);
    ShowItem(itemIndex);
}

void ShopManager::ShowItem(int32_t itemIndex) {
    onItemSelected.Invoke(itemIndex);
    if (rotatingItemParent) {
        Engine::Transform& previews = rotatingItemParent->GetTransform();
        for (size_t i = 0; i < previews.ChildCount(); ++i) {
            // Previews are matched to items by child index, so both parents must keep the same
            // order. An index past the last preview hides them all.
            previews.Child(i)->Object().SetActive(static_cast<int32_t>(i) == itemIndex);
        }
    }
    PlayIfNamed(randomSound);
}

void ShopManager::UnlockItem() {
    if (unlocking) {
        return;
    }
    if (DataManager::COINS < itemPrice) {
        PriceTag::SayNotEnoughCoins();
        return;
    }
    unlockableItems.clear();
    for (int32_t i = 0; i < ItemCount(); ++i) {
        if (!IsItemUnlocked(i)) {
            unlockableItems.push_back(i);
        }
    }
    // Nothing is left to sell: no coins are taken, and the redraw hides the button.
    if (unlockableItems.empty()) {
        OpenShop();
        return;
    }
    chosen_ = unlockableItems[static_cast<size_t>(
        Engine::Random::Range(0, static_cast<int>(unlockableItems.size())))];
    {
        // Paid and stored together, before anything moves: closing the panel or the game
        // during the suspense neither loses the coins nor the item.
        DataManager::Change change;
        UIManager::AddCoins(-itemPrice);
        UnlockItem(chosen_);
    }
    if (!Object().ActiveInHierarchy()) {
        // No panel to play the suspense on: the item shows at once.
        Reveal(chosen_);
        return;
    }
    unlocking = true;
    StartRoutine(Suspense(unlockableItems.front()));
    // This has to come before the relock below, because the choice is already stored and its cell
    // is drawn unlocked here. With unlocking set, the buy button comes out inert.
    OpenShop();
    // The chosen cell stays locked in look until the suspense ends.
    if (ShopButton* cell = Cell(chosen_)) {
        cell->Lock();
        cell->SetContainerSprite(lockedSprite);
    }
}

// Moves the outline among the items that were locked before the purchase, the chosen one included.
// The result is already fixed in chosen_, so the hops are only for show. The list must stay
// unchanged meanwhile, which UnlockItem ensures by refusing while unlocking is set.
Engine::Routine ShopManager::Suspense(int32_t candidate) {
    float elapsed = 0.0f;
    float hopInterval = Engine::Clock::DeltaTime();
    float hopTimer = 0.0f;
    Switch(candidate);
    while (elapsed < kSuspenseSeconds) {
        const float dt = Engine::Clock::DeltaTime();
        hopTimer += dt;
        // At a steady frame time the first hop comes on frame 1 and the gaps then grow to 2, 3 and
        // 4 frames, so hops fall on frames 1, 3, 6 and 10.
        if (hopTimer >= hopInterval) {
            // The hops slow down by one frame each time.
            hopInterval += dt;
            hopTimer = 0.0f;
            candidate = unlockableItems[static_cast<size_t>(
                Engine::Random::Range(0, static_cast<int>(unlockableItems.size())))];
            Switch(candidate);
            PlayIfNamed(randomSound);
        }
        elapsed += dt;
        co_await Engine::NextFrame();
    }
    Reveal(chosen_);
}

void ShopManager::Reveal(int32_t item) {
    Switch(item);
    if (ShopButton* cell = Cell(item)) {
        cell->Unlock();
        cell->SetContainerSprite(unlockedSprite);
    }
    // Cleared before OpenShop below, which reads it to make the buy button respond again.
    unlocking = false;
    ShowItem(item);
    PlayIfNamed(unlockedItemSound);
    if (ShopButton* cell = Cell(item)) {
        UISystems::UIManager::CelebrateHere(cell->Object().GetComponent<Engine::Ui::Rectangle>(),
                                            "");
    }
    OpenShop();
}

void ShopManager::CloseShop() {
    if (uiManager) {
        uiManager->CloseShop();
    }
}

namespace {

// A fresh process's state, for tests (see Engine::ProcessReset).
const Engine::ProcessReset kReset("UISystems::ShopManager", Engine::ProcessReset::Stage::Users,
                                  [] { ShopManager::onItemSelected.Clear(); });

}  // namespace

}  // namespace UISystems
