/*
 * Shows a strip by switching scene objects on and off; SetupProgress picks the list of nodes that
 * UpdateProgress then indexes.
 */
#include "game/template/ProgressUIManager.h"

namespace {
void Show(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}
}  // namespace

void ProgressUIManager::SetupProgress(int nodeCount) {
    for (const auto& background : bgNots) {
        Show(background, false);
    }
    if (nodeCount >= 1 && nodeCount <= 3) {
        // Only the backgrounds there are: a strip authored with fewer keeps working.
        const auto slot = static_cast<size_t>(nodeCount - 1);
        if (slot < bgNots.size()) {
            Show(bgNots[slot], true);
        }
        const Objects* lists[] = {&progressNode1, &progressNode2, &progressNode3};
        // The range check keeps slot within 0 to 2: a count of 2 gives slot 1 and progressNode2.
        // The list is copied, so later changes to it wait for the next setup.
        progressNodes = *lists[slot];
    }
    for (const auto& node : progressNodes) {
        Show(node, false);
    }
    UpdateProgress(0);
}

void ProgressUIManager::UpdateProgress(int index) {
    if (index >= 0 && static_cast<size_t>(index) < progressNodes.size()) {
        Show(progressNodes[static_cast<size_t>(index)], true);
    }
}
