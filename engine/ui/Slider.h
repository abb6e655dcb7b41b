#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"

namespace Engine::Ui {

class Image;
class Rectangle;

// A value between a minimum and a maximum, shown by a fill rectangle whose right anchor follows
// the value (from 0 at the minimum to 1 at the maximum). Sliders are meters unless made
// interactable: then a press or a drag along the slider sets the value.
class Slider : public PointerHandler {
  public:
    float Min() const { return min_; }
    float Max() const { return max_; }
    // A reversed range is put in order.
    void SetRange(float min, float max);
    float Value() const { return value_; }
    // Clamped to the range (and rounded when whole numbers are on); ValueChanged is raised
    // when the value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);
    Event<float>& ValueChanged() { return valueChanged_; }

    Rectangle* FillRect() const { return fill_.Get(); }
    void SetFillRect(Rectangle* fill);
    // The image on the fill rectangle, if any.
    Image* FillImage() const;

    bool Interactable() const override { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }

  protected:
    uint32_t Interests() const override;
    void OnPointerPressed(const PointerInfo& info) override;
    void OnDragged(const PointerInfo& info) override;

  private:
    float Conform(float value) const;
    void Apply(float value, bool notify);
    void RefreshFill();
    void SetFromPointer(const PointerInfo& info);

    Event<float> valueChanged_;
    Ref<Rectangle> fill_;
    float min_ = 0.0f;
    float max_ = 1.0f;
    float value_ = 0.0f;
    bool wholeNumbers_ = false;
    bool interactable_ = false;
};

}  // namespace Engine::Ui
