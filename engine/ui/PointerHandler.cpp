/*
 * Walks from the handler's own object towards the root and refuses at the first one whose enabled
 * canvas groups are not all interactable.
 */
#include "engine/ui/PointerHandler.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine::Ui {

bool PointerHandler::IsInteractable() const {
    if (!Interactable() || !IsActiveAndEnabled()) {
        return false;
    }
    for (const SceneObject* o = &Object(); o; o = o->Parent()) {
        bool interactable = true;
        ForEachEnabled<CanvasGroup>(
            *o, [&](const CanvasGroup& g) { interactable = interactable && g.Interactable(); });
        if (!interactable) {
            return false;
        }
        // Tested after the groups, so a group on the canvas's own object still counts.
        if (Find<Canvas>(*o)) {
            break;
        }
    }
    return true;
}

}  // namespace Engine::Ui
