/*
 * Runs guides made of several panels, picked out of one list by their type. OnCreate wires each
 * panel's buttons to Next and Close, and OnFirstActive hides the panels, so nothing shows until
 * Show is called. The index counts within the panels of one type, not within the whole list, so
 * each method filters the list again before using it.
 */
#include "game/gameplay/ui/guide/UIGuideManager.h"

// The pointers lead into uIGuides itself, so they hold only until that vector grows or shrinks;
// callers use them at once and don't keep them.
std::vector<UIGuide*> UIGuideManager::OfType(GuideType type) {
    std::vector<UIGuide*> panels;
    for (UIGuide& guide : uIGuides) {
        if (guide.guideType == type) {
            panels.push_back(&guide);
        }
    }
    return panels;
}

void UIGuideManager::OnCreate() {
    MonoSingleton::OnCreate();
    for (const UIGuide& guide : uIGuides) {
        const GuideType type = guide.guideType;
        if (guide.nextButton) {
            // The handler captures the type by value and no reference to the panel, so it doesn't
            // depend on where the panel sits in the list.
            guide.nextButton->Clicked().Add(Life(), [this, type] { Next(type); });
        }
        if (guide.closeButton) {
            guide.closeButton->Clicked().Add(Life(), [this, type] { Close(type); });
        }
    }
}

void UIGuideManager::OnFirstActive() {
    HideAll();
}

void UIGuideManager::HideAll() {
    for (const UIGuide& guide : uIGuides) {
        if (guide.guidePanel) {
            guide.guidePanel->SetActive(false);
        }
    }
}

void UIGuideManager::Show(GuideType type) {
    // A running guide is not replaced or restarted: Close has to clear the flag first.
    if (isGuideActive) {
        return;
    }
    const std::vector<UIGuide*> panels = OfType(type);
    if (panels.empty()) {
        return;
    }
    currentGuideType = type;
    currentGuideIndex = 0;
    isGuideActive = true;
    if (panels[0]->guidePanel) {
        panels[0]->guidePanel->SetActive(true);
    }
}

void UIGuideManager::Next(GuideType type) {
    const std::vector<UIGuide*> panels = OfType(type);
    if (panels.empty()) {
        return;
    }
    const size_t count = panels.size();
    // The remainder brings the index into range even if the type now has fewer panels.
    const size_t current = static_cast<size_t>(currentGuideIndex) % count;
    if (panels[current]->guidePanel) {
        panels[current]->guidePanel->SetActive(false);
    }
    // With three panels, index 2 gives (2 + 1) % 3 = 0, the first again. A lone panel is its own
    // successor, so it is hidden and then shown again.
    const size_t next = (current + 1) % count;
    currentGuideIndex = static_cast<int>(next);
    if (panels[next]->guidePanel) {
        panels[next]->guidePanel->SetActive(true);
    }
}

void UIGuideManager::Close(GuideType type) {
    const std::vector<UIGuide*> panels = OfType(type);
    if (!panels.empty()) {
        const size_t current = static_cast<size_t>(currentGuideIndex) % panels.size();
        if (panels[current]->guidePanel) {
            panels[current]->guidePanel->SetActive(false);
        }
    }
    // Cleared even when the type has no panels, so that Show can't stay blocked.
    isGuideActive = false;
}

void UIGuideManager::SetGuideText(GuideType type, int index, const std::string& text) {
    const std::vector<UIGuide*> panels = OfType(type);
    if (index < 0 || static_cast<size_t>(index) >= panels.size()) {
        return;
    }
    if (panels[static_cast<size_t>(index)]->guideText) {
        panels[static_cast<size_t>(index)]->guideText->SetText(text);
    }
}
