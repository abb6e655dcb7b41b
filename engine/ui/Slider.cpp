/*
 * Keeps a number within a range and mirrors it in the fill rectangle's anchors. Value, range and
 * rounding changes all end in Apply, which conforms the value, stores it, refreshes the fill and
 * then raises the event if asked. Pointer input takes the same path, by way of a normalized
 * position along the slider's width.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rectangle.h"

namespace Engine::Ui {

uint32_t Slider::Interests() const {
    return PointerInterest::Press | PointerInterest::Drag;
}

void Slider::SetRange(float min, float max) {
    // Conform needs min_ <= max_, because std::clamp is undefined for reversed bounds.
    min_ = std::min(min, max);
    max_ = std::max(min, max);
    // Narrowing the range can change the value and so notify: 5 in 0..10 becomes 3 when the range
    // turns into 0..3.
    Apply(value_, true);
}

float Slider::Conform(float value) const {
    float v = std::clamp(value, min_, max_);
    if (wholeNumbers_) {
        v = std::round(v);
    }
    return v;
}

void Slider::Apply(float value, bool notify) {
    const float v = Conform(value);
    const bool changed = v != value_;
    value_ = v;
    // Refreshed even when the value stays the same, since a new range moves the fill: 5 fills half
    // of 0..10 but a quarter of 0..20.
    RefreshFill();
    if (changed && notify) {
        valueChanged_.Invoke(value_);
    }
}

void Slider::SetValue(float value) {
    Apply(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Apply(value, false);
}

float Slider::NormalizedValue() const {
    // An empty range reads 0 instead of dividing by zero.
    return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f;
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(min_ + std::clamp(normalized, 0.0f, 1.0f) * (max_ - min_));
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Apply(value_, true);
}

void Slider::SetFillRect(Rectangle* fill) {
    fill_ = fill;
    RefreshFill();
}

Image* Slider::FillImage() const {
    Rectangle* fill = fill_.Get();
    return fill ? fill->Object().GetComponent<Image>() : nullptr;
}

void Slider::RefreshFill() {
    Rectangle* fill = fill_.Get();
    if (!fill) {
        return;
    }
    const glm::vec2 low = fill->MinAnchor();
    const glm::vec2 high = fill->MaxAnchor();
    // Only the horizontal anchors are driven; the vertical ones keep what the fill was given.
    fill->SetAnchors(glm::vec2(0.0f, low.y), glm::vec2(NormalizedValue(), high.y));
}

void Slider::SetFromPointer(const PointerInfo& info) {
    const Rectangle* rect = Find<Rectangle>(Object());
    const Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
    if (!rect || !canvas) {
        return;
    }
    const Bounds b = rect->CanvasBounds();
    if (b.Width() <= 0) {
        return;
    }
    const glm::vec2 p = canvas->ScreenToCanvas(info.position);
    // With the left edge at 100 and a width of 200, a pointer at 150 gives 0.25. Positions beyond
    // the ends are clamped by SetNormalizedValue.
    SetNormalizedValue((p.x - b.min.x) / b.Width());
}

void Slider::OnPointerPressed(const PointerInfo& info) {
    SetFromPointer(info);
}

void Slider::OnDragged(const PointerInfo& info) {
    SetFromPointer(info);
}

}  // namespace Engine::Ui
