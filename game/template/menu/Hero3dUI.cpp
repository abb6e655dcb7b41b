/*
 * Shows the hero model whose name equals the id and switches the others off in the same pass.
 */
#include "game/template/menu/Hero3dUI.h"

#include "engine/core/Log.h"

void Hero3dUI::ShowHeroById(const std::string& heroId) {
    if (heroId.empty()) {
        Engine::Log::Warning("Hero ID is null or empty!");
        return;
    }
    bool found = false;
    for (const auto& hero : heroObjects) {
        if (!hero) {
            continue;
        }
        const bool match = hero->Name() == heroId;
        // An id that matches nothing leaves no listed model active, while an empty id keeps the
        // previous view.
        hero->SetActive(match);
        found = found || match;
    }
    if (!found) {
        Engine::Log::Warning("No hero found with ID: " + heroId);
    }
}
