/*
 * Lays the menu pages out on one strip and slides that strip to the chosen page. OnFirstActive
 * works out where each page sits and where the strip must stand to centre it, connects the
 * buttons, then selects home. Each later tap goes through SelectTab by index, which switches the
 * tab looks and replaces the running slide.
 */
#include "game/template/menu/TabMenu.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/tween/Tweens.h"
#include "game/template/TextNotiEffect.h"
#include "game/template/core/Audio_Manager.h"
#include "game/template/core/UIManager.h"

using Engine::Ui::Tweens;

void TabMenu::OnFirstActive() {
    // The width of one page: the strip's parent, the menu screen.
    const Engine::Ui::Rectangle* screen = content ? content->ParentRectangle() : nullptr;
    const float w = screen ? screen->Extent().x : 1080.0f;
    // Places are in page widths, and the strip moves the opposite way: at width 1080 page 1 sits
    // at -2160, so the strip stands at +2160 to centre it.
    static constexpr float kPagePlaces[kTabCount] = {-3.0f, -2.0f, 0.0f, 2.0f, 3.0f};
    for (int i = 0; i < kTabCount; ++i) {
        if (tabContents[static_cast<size_t>(i)]) {
            tabContents[static_cast<size_t>(i)]->SetAnchoredPosition({kPagePlaces[i] * w, 0.0f});
        }
        tabPositions[static_cast<size_t>(i)] = glm::vec3(-kPagePlaces[i] * w, 0.0f, 0.0f);
    }
    Engine::Ref<TabMenu> self(this);
    for (size_t i = 0; i < tabs.size(); ++i) {
        if (tabs[i].button) {
            tabs[i].button->Clicked().Assign([self, i] {
                if (self) {
                    self->SelectTab(static_cast<int32_t>(i));
                }
            });
        }
    }
    InitTab();
}

void TabMenu::OnDestroyed() {
    // Stops the slide so that it does not go on after the menu is gone.
    slide_.Kill();
}

void TabMenu::InitTab() {
    if (content) {
        // Placed before SelectTab, so the slide that it starts begins at its own target and
        // nothing is seen to move.
        content->SetAnchoredPosition(glm::vec2(tabPositions[kHomeTab]));
    }
    SelectTab(kHomeTab);
}

void TabMenu::SelectTab(int32_t selectedIndex) {
    const int32_t count = static_cast<int32_t>(tabs.size());
    if (selectedIndex == 0 || selectedIndex == count - 1) {
        if (TextNotiEffect* noti = TextNotiEffect::Instance()) {
            noti->ShowNoti("Coming soon");
        }
        return;
    }
    // Both limits matter: tabs is a list of free length, while tabPositions has kTabCount entries.
    if (selectedIndex < 0 || selectedIndex >= count || selectedIndex >= kTabCount) {
        return;
    }
    if (UISystems::UIManager* screens = UISystems::UIManager::instance.Get()) {
        if (selectedIndex == 3) {
            screens->CloseTutorial(7);
        } else if (selectedIndex == 1) {
            screens->CloseTutorial(3);
            screens->SetTutorial(4);
        }
    }
    if (Audio_Manager* audio = Audio_Manager::instance) {
        audio->play("Popup");
    }
    // The first and last tabs are left out, as they can never be the chosen one here.
    for (int32_t j = 1; j <= count - 2; ++j) {
        const TabButton& tab = tabs[static_cast<size_t>(j)];
        const bool chosen = j == selectedIndex;
        if (tab.selected) {
            tab.selected->SetActive(chosen);
        }
        if (tab.tabContent) {
            tab.tabContent->SetActive(chosen);
        }
        if (tab.unselected) {
            tab.unselected->SetActive(!chosen);
        }
    }
    selectedIndex_ = selectedIndex;
    // A second tap while a slide runs starts over from where the strip is.
    slide_.Kill();
    if (content) {
        slide_ =
            Tweens::AnchorTo(*content, glm::vec2(tabPositions[static_cast<size_t>(selectedIndex)]),
                             moveDuration)
                .SetEase(Engine::Ui::Easing::OutQuad);
    }
}

// Finds the tab by its button and changes the looks and pages alone; the strip and selectedIndex_
// stay as they are.
void TabMenu::SelectTab(const TabButton& selectedTab) {
    for (const TabButton& tab : tabs) {
        const bool chosen = tab.button == selectedTab.button;
        if (tab.selected) {
            tab.selected->SetActive(chosen);
        }
        if (tab.tabContent) {
            tab.tabContent->SetActive(chosen);
        }
        if (tab.unselected) {
            tab.unselected->SetActive(!chosen);
        }
    }
}
