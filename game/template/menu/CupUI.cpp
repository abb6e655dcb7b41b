/*
 * Gives a cup its look by switching three optional objects together, so that each look replaces
 * the one before.
 */
#include "game/template/menu/CupUI.h"

#include <string>

void CupUI::SetLevel(int32_t levelNumber) {
    if (levelText) {
        levelText->SetText(std::to_string(levelNumber));
    }
}

void CupUI::Show(bool completed, bool current, bool locked) {
    if (completedSkin) {
        completedSkin->SetActive(completed);
    }
    if (currentOutline) {
        currentOutline->SetActive(current);
    }
    if (lockedSkin) {
        lockedSkin->SetActive(locked);
    }
}

void CupUI::SetCompletedSkin() {
    Show(true, false, false);
    // A completed cup shows no number, even though SetLevel has filled the label.
    if (levelText) {
        levelText->Object().SetActive(false);
    }
}

void CupUI::SetCurrentSkin() {
    Show(false, true, false);
}

void CupUI::SetLockedSkin() {
    Show(false, false, true);
}
