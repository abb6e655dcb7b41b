/*
 * Pages through a list of texts in a single label, with indexStep as the position that the
 * handlers share. Enabling the panel rewinds it and sets up the buttons, OnNext moves on one page
 * at a time, and OnClose rewinds and leaves the closing to the UI manager. The buttons, the label
 * and the manager are each checked before use, so a panel lacking one still works.
 */
#include "game/gameplay/ui/guide/UIElementGuide.h"

#include "engine/core/SceneObject.h"
#include "game/gameplay/core/GameManager.h"
#include "game/gameplay/ui/DelayedButton.h"
#include "game/template/core/UIManager.h"

using UISystems::UIManager;

namespace {
void Show(const Engine::Ref<Engine::Ui::Rectangle>& rect, bool shown) {
    if (rect) {
        rect->Object().SetActive(shown);
    }
}
}  // namespace

// The flag decides, not emptiness: SetPages with an empty list gives a guide without pages, not
// the configured ones.
const std::vector<std::string>& UIElementGuide::Pages() const {
    return ownPages_ ? pages_ : Korvex::GameManager::GameConfig().guide;
}

void UIElementGuide::SetPages(std::vector<std::string> pages) {
    pages_ = std::move(pages);
    ownPages_ = true;
}

bool UIElementGuide::HasNextPage() const {
    // Adding to the index, not subtracting from the size, keeps an empty list from wrapping round
    // to a huge unsigned number.
    return static_cast<size_t>(indexStep) + 1 < Pages().size();
}

void UIElementGuide::ShowPage() {
    const auto& pages = Pages();
    // An index outside the list leaves the label's text as it was.
    if (description && indexStep >= 0 && static_cast<size_t>(indexStep) < pages.size()) {
        description->SetText(pages[static_cast<size_t>(indexStep)]);
    }
}

void UIElementGuide::ShowClose() {
    Show(buttonClose, true);
    if (buttonClose) {
        // Revealed after a moment, so the last page gets read.
        if (auto* delayed = buttonClose->Object().GetComponent<DelayedButton>()) {
            delayed->ShowButton();
        }
    }
}

void UIElementGuide::OnEnabled() {
    indexStep = 0;
    ShowPage();
    const int pages = static_cast<int>(Pages().size());
    if (UIManager* screens = UIManager::Instance()) {
        screens->InitProgressBarNot(pages);
    }
    // A single page has nothing to go on to: it can only be closed.
    Show(buttonNext, HasNextPage());
    Show(buttonClose, false);
    if (!HasNextPage()) {
        ShowClose();
    }
}

void UIElementGuide::OnNext() {
    if (!HasNextPage()) {
        Show(buttonNext, false);
        ShowClose();
        return;
    }
    ++indexStep;
    ShowPage();
    if (UIManager* screens = UIManager::Instance()) {
        screens->UpdateProgressBarNot(indexStep);
    }
    Show(buttonNext, HasNextPage());
    // The close button comes with the first step forward; later steps find it active and don't
    // call ShowButton again.
    if (buttonClose && !buttonClose->Object().ActiveSelf()) {
        ShowClose();
    }
}

void UIElementGuide::OnClose() {
    indexStep = 0;
    if (UIManager* screens = UIManager::Instance()) {
        screens->CloseTutorialElement();
    }
}
