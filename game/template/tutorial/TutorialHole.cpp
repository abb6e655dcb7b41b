/*
 * Cuts the overlay into four shade rectangles around the hole, recomputed from the current bounds
 * on each layout. The hole is first clipped to the overlay, so the shades are measured inside it.
 */
#include "game/template/tutorial/TutorialHole.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

using Engine::Ui::Bounds;

Bounds TutorialHole::HoleBounds() const {
    const auto* area = Object().GetComponent<Engine::Ui::Rectangle>();
    if (!area) {
        return {};
    }
    const Bounds all = area->CanvasBounds();
    if (!hole || !hole->Object().ActiveInHierarchy()) {
        // No hole: the whole screen is dark.
        return Bounds{all.min, all.min};
    }
    return hole->CanvasBounds().Intersect(all);
}

void TutorialHole::Fit() {
    const auto* area = Object().GetComponent<Engine::Ui::Rectangle>();
    if (!area) {
        return;
    }
    const Bounds all = area->CanvasBounds();
    const Bounds open = HoleBounds();
    // Top and bottom span the full width, the sides just the hole's height, so none overlap. For a
    // 100 by 200 overlay and a hole from (20, 50) to (60, 90), the left shade runs from (0, 50) to
    // (20, 90).
    const Bounds parts[4] = {
        {{all.min.x, open.max.y}, all.max},
        {all.min, {all.max.x, open.min.y}},
        {{all.min.x, open.min.y}, {open.min.x, open.max.y}},
        {{open.max.x, open.min.y}, {all.max.x, open.max.y}},
    };
    for (size_t i = 0; i < shades.size(); ++i) {
        Engine::Ui::Rectangle* rect = shades[i] ? shades[i]->Rect() : nullptr;
        if (!rect) {
            continue;
        }
        const Bounds& part = parts[i];
        rect->SetAnchor({0.0f, 0.0f});
        rect->SetPivot({0.0f, 0.0f});
        rect->SetAnchoredPosition(part.min - all.min);
        // An inverted part becomes an empty shade instead of getting a negative size.
        rect->SetSize(glm::max(part.Size(), glm::vec2(0.0f)));
    }
}
