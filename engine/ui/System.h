#pragma once
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/DrawItem.h"

namespace Engine {
class FramePhases;
class SceneObject;
}  // namespace Engine

namespace Engine::Ui {

class Button;
class InputField;
class Rectangle;
class Visual;

// The user interface's runtime as the frame and the backend use it: the layout pass
// (LayoutPass), pointer dispatch (PointerDispatch), hit testing (HitTester), the walk the backend
// draws from (DrawWalk), and the helpers tests use to touch the screen headless.
class System {
  public:
    // Adds the pointer dispatch to step 4 of the frame.
    static void InstallInto(FramePhases& loop);

    // Step 4: the layout pass, then every queued pointer and keyboard event in order.
    static void Process();
    // Lays out what changed: applies the layout groups and brings the rectangles' transforms in
    // line, top-down, where something was marked (see LayoutPass).
    static void UpdateLayout();

    // Every visible element of every active canvas in draw order (see DrawWalk), after a layout
    // pass. The vector is cleared and refilled (keep it to avoid allocations).
    static void CollectDrawList(std::vector<DrawItem>& out);
    static void Walk(const std::function<void(const DrawItem&)>& visit);

    // The topmost visual that catches touches at a display position (see HitTester).
    static Visual* HitTest(glm::vec2 screenPosition);
    // The display position of an element's centre (pixels).
    static glm::vec2 ScreenCenter(const Rectangle& rect);

    // Headless touches: each dispatches at once (after a layout pass). PressAt is a tap (press
    // and release at one place). Drag presses at `from`, moves in `steps` equal moves and
    // releases at `to`. Click taps the button's centre and tells whether its Clicked ran, so a
    // button covered or blocked by something else is not clicked.
    static void PressAt(glm::vec2 screenPosition, int pointerId = 0);
    static void PressDown(glm::vec2 screenPosition, int pointerId = 0);
    static void MoveTo(glm::vec2 screenPosition, int pointerId = 0);
    static void ReleaseAt(glm::vec2 screenPosition, int pointerId = 0);
    static void Drag(glm::vec2 from, glm::vec2 to, int steps = 5, int pointerId = 0);
    static void WheelAt(glm::vec2 screenPosition, glm::vec2 steps);
    static bool Click(Button& button);

    // The input field being edited, if any; the backend turns text input on while there is one.
    static InputField* FocusedField();
    static bool WantsTextInput() { return FocusedField() != nullptr; }
    static void SetFocusedField(InputField* field);

    // A press becomes a drag once it has moved this many pixels.
    static float DragThreshold();
    static void SetDragThreshold(float pixels);

    // Forgets pressed pointers, focus and queued input (tests, scene switches).
    static void Reset();
};

}  // namespace Engine::Ui
