#include "game/template/tutorial/TutorialPointer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

using Engine::Ui::Bounds;
using Engine::Ui::Rectangle;

namespace {
// The hand touches the control a little right of and below its centre.
constexpr glm::vec2 kHandOffset{0.2f, -0.2f};
constexpr float kTextGap = 60.0f;
// The hand picture around its fingertip (its pivot), in canvas units: it reaches this far to
// the left, right, below and above; and the margin it keeps from the screen's edges.
constexpr float kHandLeft = 45.0f, kHandRight = 105.0f, kHandBelow = 138.0f, kHandAbove = 12.0f;
constexpr float kEdge = 16.0f;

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
    // The fingertip on the control, the whole hand on the screen: near an edge it slides
    // along the control instead of leaving the screen.
    glm::vec2 tip = centre + kHandOffset * at.Size();
    tip.x = std::clamp(tip.x, kHandLeft + kEdge, all.Width() - kHandRight - kEdge);
    tip.y = std::clamp(tip.y, kHandBelow + kEdge, all.Height() - kHandAbove - kEdge);
    if (hand) {
        hand->SetAnchor({0.0f, 0.0f});
        hand->SetAnchoredPosition(tip);
    }
    if (text) {
        const Bounds local{at.min - all.min, at.max - all.min};
        const Bounds handBounds{tip - glm::vec2(kHandLeft, kHandBelow),
                                tip + glm::vec2(kHandRight, kHandAbove)};
        text->SetAnchor({0.0f, 0.0f});
        text->SetPivot({0.5f, 0.5f});
        text->SetAnchoredPosition(
            {all.Width() * 0.5f, TextHeight({glm::vec2(0.0f), all.Size()}, local, handBounds)});
    }
}

float TutorialPointer::TextHeight(const Bounds& screen, const Bounds& control,
                                  const Bounds& handBounds) const {
    // Fixed room, so that following a control every frame allocates nothing.
    constexpr size_t kMostKept = 8;
    const float half = text->Size().y * 0.5f;
    std::array<Bounds, kMostKept> keep{};
    size_t kept = 0;
    keep[kept++] = Bounds{control.min - glm::vec2(padding), control.max + glm::vec2(padding)};
    keep[kept++] = handBounds;
    const auto* area = Object().GetComponent<Rectangle>();
    for (const Finder& finder : avoid) {
        const Rectangle* rect = finder ? finder() : nullptr;
        if (kept < kMostKept && Shown(rect) && area) {
            const Bounds b = rect->CanvasBounds();
            const glm::vec2 origin = area->CanvasBounds().min;
            keep[kept++] = Bounds{b.min - origin, b.max - origin};
        }
    }
    // Every place just above or below something kept in sight, nearest the control first.
    std::array<float, kMostKept * 2> places{};
    size_t count = 0;
    for (size_t i = 0; i < kept; ++i) {
        places[count++] = keep[i].max.y + kTextGap + half;
        places[count++] = keep[i].min.y - kTextGap - half;
    }
    const float aim = control.Center().y;
    std::sort(places.begin(), places.begin() + static_cast<std::ptrdiff_t>(count),
              [aim](float a, float b) { return std::abs(a - aim) < std::abs(b - aim); });
    for (size_t p = 0; p < count; ++p) {
        const float y = places[p];
        if (y - half < screen.min.y + kEdge || y + half > screen.max.y - kEdge) {
            continue;
        }
        const bool clear = std::none_of(
            keep.begin(), keep.begin() + static_cast<std::ptrdiff_t>(kept), [&](const Bounds& b) {
                return y + half + kTextGap * 0.5f > b.min.y && y - half - kTextGap * 0.5f < b.max.y;
            });
        if (clear) {
            return y;
        }
    }
    // Nowhere clear (a control as tall as the screen): above it, as it was.
    return std::min(control.max.y + kTextGap + half, screen.max.y - kEdge - half);
}
