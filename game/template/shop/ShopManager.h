#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rectangle.h"
#include "game/template/shop/ShopButton.h"

namespace UISystems {

class UIManager;

// The collectables panel: a grid of items that unlock one at random for a fixed price, with a
// preview of the item selected. They are keepsakes: the panel says they give nothing in play. The
// unlock is decided, paid and stored in one step when the button is pressed; the suspense that
// follows only reveals it.
class ShopManager : public Engine::Component {
  public:
    static inline Engine::Event<int32_t> onItemSelected;

    Engine::Ref<UIManager> uiManager;
    // Child i is item i.
    Engine::Ref<Engine::Ui::Rectangle> buttonsParent;
    std::vector<std::string> itemsSprites;
    std::vector<Engine::Ref<ShopButton>> shopButtons;
    int32_t itemPrice = 0;
    Engine::Ref<Engine::Ui::Button> unlockRandomButton;
    Engine::Ref<Engine::Ui::Label> unlockRandomPriceText;
    bool unlocking = false;
    // Child i previews item i.
    Engine::Ref<Engine::Ui::Rectangle> rotatingItemParent;
    std::string lockedSprite, unlockedSprite;
    // The hop sound and the unlock sound, by name in the sound table; empty: none.
    std::string randomSound, unlockedItemSound;
    std::vector<int32_t> unlockableItems;
    // How much of the collection is unlocked, and that it is kept for its own sake (may be
    // absent).
    Engine::Ref<Engine::Ui::Label> collectionText;

    void LoadData();
    void AddListeners();
    void OpenShop();
    void UnlockItem(int32_t itemIndex);
    bool IsItemUnlocked(int32_t itemIndex) const;
    bool AllItemsUnlocked() const;
    void SelectItem(int32_t itemIndex);
    void ShowItem(int32_t itemIndex);
    // The random unlock; refused while one runs, when the coins are short or nothing is left.
    void UnlockItem();
    void Switch(int32_t index);
    void CloseShop();

    int32_t ItemCount() const;
    // The item the running (or last) random unlock chose; -1 before any.
    int32_t ChosenItem() const { return chosen_; }

  protected:
    void OnFirstActive() override;
    void OnEnabled() override;
    // A panel closed during the suspense shows the chosen item as unlocked when it opens again.
    void OnDisabled() override;

  private:
    void ShowPrice();
    void ShowCollection();
    Engine::Routine Suspense(int32_t candidate);
    void Reveal(int32_t item);
    ShopButton* Cell(int32_t index) const;
    static void PlayIfNamed(const std::string& sound);

    Engine::Event<>::Subscription coinsSubscription_ = 0;
    bool loaded_ = false;
    int32_t chosen_ = -1;
};

}  // namespace UISystems
