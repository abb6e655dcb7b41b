#include "game/template/tutorial/TutorialPointer.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

using Engine::Ui::Bounds;
using Engine::Ui::Rectangle;

namespace {
// The hand touches the control a little right of and below its centre.
constexpr glm::vec2 kHandOffset{0.2f, -0.2f};
constexpr float kTextGap = 60.0f;

bool Shown(const Rectangle* rect) {
    return rect != nullptr && rect->Object().ActiveInHierarchy();
}
}  // namespace

Rectangle* TutorialPointer::Target() const {
    return Shown(target_.Get()) ? target_.Get() : nullptr;
}

bool TutorialPointer::TargetIsControl() const {
    const Rectangle* target = Target();
    return target != nullptr && target->Object().GetComponent<Engine::Ui::Button>() != nullptr;
}

void TutorialPointer::PlaceAt(Rectangle& rect, glm::vec2 centre, glm::vec2 size) {
    rect.SetAnchor({0.0f, 0.0f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition(centre);
    rect.SetSize(size);
}

void TutorialPointer::Follow() {
    if (!Shown(target_.Get()) && find) {
        target_ = find();
    }
    const Rectangle* target = Target();
    const auto* area = Object().GetComponent<Rectangle>();
    if (clickableArea) {
        // Over a real control the hole lets the touch through to it.
        clickableArea->Object().SetActive(target == nullptr);
    }
    if (!target || !area) {
        return;
    }
    const Bounds all = area->CanvasBounds();
    const Bounds at = target->CanvasBounds();
    const glm::vec2 centre = at.Center() - all.min;
    if (unmask) {
        // The hole's own scale is the tutorial's animation: its rectangle is the control's.
        PlaceAt(*unmask, centre, at.Size() + glm::vec2(padding * 2.0f));
    }
    if (clickableArea) {
        PlaceAt(*clickableArea->Object().GetComponent<Rectangle>(), centre, at.Size());
    }
    if (hand) {
        hand->SetAnchor({0.0f, 0.0f});
        hand->SetAnchoredPosition(centre + kHandOffset * at.Size());
    }
    if (text) {
        // Above a control in the lower half of the screen, below one in the upper half.
        const float half = all.Height() * 0.5f;
        const float offset = at.Height() * 0.5f + padding + kTextGap + text->Size().y * 0.5f;
        const float y = centre.y < half ? centre.y + offset + 120.0f : centre.y - offset - 120.0f;
        text->SetAnchor({0.0f, 0.0f});
        text->SetPivot({0.5f, 0.5f});
        text->SetAnchoredPosition({all.Width() * 0.5f, y});
    }
}
