#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/PointerHandler.h"

namespace Engine::Ui {

// An on/off control: a tap flips it. Its mark object (a tick, a knob) is active exactly while
// it is on. ValueChanged is raised with the new state on every change.
class Toggle : public PointerHandler {
  public:
    bool IsOn() const { return on_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Event<bool>& ValueChanged() { return valueChanged_; }

    bool Interactable() const override { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    SceneObject* Mark() const { return mark_.Get(); }
    void SetMark(SceneObject* mark);

  protected:
    uint32_t Interests() const override { return PointerInterest::Click; }
    void OnPointerClicked(const PointerInfo& info) override;

  private:
    void RefreshMark();

    Event<bool> valueChanged_;
    Ref<SceneObject> mark_;
    bool on_ = false;
    bool interactable_ = true;
};

}  // namespace Engine::Ui
