/*
 * Fills the two lists of the pause screen and runs the leave question, whose state is simply
 * whether homeConfirm is active. ShowUI and LeaveAsLoss both go through Stay, so the question is
 * hidden before either goes on.
 */
#include "game/template/screens/UIMenuPause.h"

#include "engine/core/SceneObject.h"
#include "game/gameplay/level_system/LevelController.h"
#include "game/template/core/UIManager.h"
#include "game/template/screens/ListViewManager.h"

void UIMenuPause::ShowUI(const std::vector<std::string>& idHeros,
                         const std::vector<std::string>& idSkills) {
    // Each showing starts without the question.
    Stay();
    if (listViewHeros) {
        listViewHeros->UpdateList(idHeros);
    }
    if (listViewSkills) {
        listViewSkills->UpdateList(idSkills);
    }
}

void UIMenuPause::AskHome() {
    if (homeConfirm) {
        homeConfirm->SetActive(true);
    }
}

void UIMenuPause::Stay() {
    if (homeConfirm) {
        homeConfirm->SetActive(false);
    }
}

void UIMenuPause::LeaveAsLoss() {
    Stay();
    // The level is failed before the menu is asked for; without a screen controller only the
    // failing happens.
    Korvex::LevelSystem::LevelController::OnFailLevel();
    if (UISystems::UIManager* screens = UISystems::UIManager::instance.Get()) {
        screens->SetMenu();
    }
}
