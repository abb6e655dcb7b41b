#pragma once

namespace Engine::Ui {

class InputField;

// Hands the queued pointer and keyboard events to the elements under them, in the order queued.
//
// A press goes to the topmost visual that catches touches under it (HitTester), then up the
// hierarchy to the nearest object with a handler of that kind (see PointerHandler). A press
// that moves past the drag threshold becomes a drag of the nearest drag handler and is no longer
// a click; a release clicks only the element the press was on, and only when the release is
// over it too. A press anywhere but on the field being edited ends its edit; typed text goes to
// the focused field.
class PointerDispatch {
  public:
    // Every queued pointer event, then every queued text event.
    static void TakeQueued();

    static InputField* FocusedField();
    static void SetFocusedField(InputField* field);
    static float DragThreshold();
    static void SetDragThreshold(float pixels);
    // Forgets pressed pointers and focus.
    static void Reset();
};

}  // namespace Engine::Ui
