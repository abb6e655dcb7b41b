/*
 * Redraws the home page from the stored progress whenever the menu event fires. SetMenu turns the
 * stored level into the chapter text, the background and lastCompletedLevel, and the cup strip is
 * then rebuilt from that number. The page is tied to the event from its creation to its
 * destruction, when the cups go too.
 */
#include "game/template/menu/MenuLevel.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/World.h"
#include "game/gameplay/utils/NumberText.h"
#include "game/template/core/UIManager.h"
#include "game/template/menu/CupUI.h"
#include "game/template/progression/DataManager.h"

using TemplateSystems::DataManager;
using UISystems::UIManager;

void MenuLevel::OnCreate() {
    Engine::Ref<MenuLevel> self(this);
    menuSubscription_ = UIManager::onMenuSet.Assign([self] {
        if (self) {
            self->SetMenu();
        }
    });
}

void MenuLevel::OnDestroyed() {
    UIManager::onMenuSet.Remove(menuSubscription_);
    ClearOldCups();
}

void MenuLevel::SetMenu() {
    if (textCoin) {
        textCoin->SetText(Korvex::GroupedText(DataManager::GetCoins()));
    }
    const DataManager* store = DataManager::Instance();
    // Without a store the page shows the start of the game: "Chapter 1" and no chapter won.
    const int32_t c = store ? store->GetLevel() : 0;
    if (textLevel) {
        textLevel->SetText("Chapter " + std::to_string(static_cast<int64_t>(c) + 1));
    }
    SetBackground(c);
    // The strip follows the stored progress: chapters 1 to c are won, c + 1 is the one to play.
    // (Built once with a number fixed in the scene, it would stay on an old chapter.)
    if (cupContainer && cupTemplate.Valid()) {
        // Has to be set before the strip is built from it. A negative level counts as no chapter
        // won.
        lastCompletedLevel = std::max(c, 0);
        SetupScrollView();
    }
    if (UIManager* screens = UIManager::instance.Get()) {
        screens->SetTutorial(3);
    }
}

void MenuLevel::SetBackground(int32_t level) {
    if (backgrounds.empty()) {
        return;
    }
    const int64_t n = static_cast<int64_t>(backgrounds.size());
    // Wraps in both directions: with 3 backgrounds, level 4 shows place 1, and level -1 shows (-1
    // + 3) % 3 = 2.
    const int64_t shown = ((static_cast<int64_t>(level) % n) + n) % n;
    // All are switched off before one is switched on, so an object listed in two places still ends
    // up visible.
    for (const auto& background : backgrounds) {
        if (background) {
            background->SetActive(false);
        }
    }
    if (const auto& background = backgrounds[static_cast<size_t>(shown)]) {
        background->SetActive(true);
    }
}

void MenuLevel::SetupScrollView() {
    // Clearing comes before the check, so a missing container or template leaves an empty strip
    // and not an old one.
    ClearOldCups();
    if (!cupContainer || !cupTemplate.Valid()) {
        return;
    }
    Engine::World& world = Object().GetWorld();
    // Left to right, as the player reads: the last chapter won (when there is one), the one to
    // play, then those still locked.
    const int64_t first = std::max<int64_t>(1, lastCompletedLevel);
    // With 7 chapters won and 5 cups, first is 7: cup 7 is completed, 8 is current and 9 to 11 are
    // locked. With none won, first is 1 and equals 0 + 1, so the strip opens with the current cup.
    for (int32_t i = 0; i < levelsToShow; ++i) {
        const int64_t number = first + i;
        Engine::SceneObject& cup = world.Instantiate(cupTemplate, &cupContainer->GetTransform());
        cupObjects.emplace_back(&cup);
        cup.SetActive(true);
        if (auto* ui = cup.GetComponent<CupUI>()) {
            // Counted in 64 bits and capped for the label, so numbers near the 32-bit limit do not
            // overflow.
            ui->SetLevel(static_cast<int32_t>(std::min<int64_t>(number, INT32_MAX)));
            if (number <= lastCompletedLevel) {
                ui->SetCompletedSkin();
            } else if (number == static_cast<int64_t>(lastCompletedLevel) + 1) {
                ui->SetCurrentSkin();
            } else {
                ui->SetLockedSkin();
            }
        }
    }
}

void MenuLevel::ClearOldCups() {
    for (const auto& cup : cupObjects) {
        if (cup) {
            // Hidden at once, so the old cups do not stand beside the new ones while they wait to
            // be destroyed.
            cup->SetActive(false);
            cup->GetWorld().Destroy(*cup);
        }
    }
    cupObjects.clear();
}
