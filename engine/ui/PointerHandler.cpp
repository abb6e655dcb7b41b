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
        for (const auto& c : o->Components()) {
            const auto* g = dynamic_cast<const CanvasGroup*>(c.get());
            if (g && g->Enabled() && !g->IsDestroyed() && !g->Interactable()) {
                return false;
            }
        }
        if (o->GetComponent<Canvas>()) {
            break;
        }
    }
    return true;
}

}  // namespace Engine::Ui
