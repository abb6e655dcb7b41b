/*
 * Ties layout, queued input, hit testing and drawing together behind static calls. Process runs
 * the layout pass and then dispatches the queued events; the touch helpers push events into the
 * same queue and call Process, so they follow the path of real input. The draw calls also lay out
 * first, while HitTest and ScreenCenter start no layout pass here.
 */
#include "engine/ui/System.h"

#include <algorithm>

#include "engine/core/FramePhases.h"
#include "engine/core/ProcessReset.h"
#include "engine/ui/Button.h"
#include "engine/ui/DrawWalk.h"
#include "engine/ui/HitTester.h"
#include "engine/ui/Input.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/PointerDispatch.h"
#include "engine/ui/Rectangle.h"
#include "engine/ui/UiKind.h"

namespace Engine::Ui {

void System::InstallInto(FramePhases& loop) {
    loop.AddPhaseHandler(FramePhase::Pointer, [] { System::Process(); });
}

void System::UpdateLayout() {
    LayoutPass::Run();
}

void System::Process() {
    // Pointer events find their elements where the layout puts them this frame.
    LayoutPass::Run();
    PointerDispatch::TakeQueued();
}

void System::CollectDrawList(std::vector<DrawItem>& out) {
    LayoutPass::Run();
    DrawWalk::Collect(out);
}

void System::Walk(const std::function<void(const DrawItem&)>& visit) {
    LayoutPass::Run();
    DrawWalk::Visit(visit);
}

Visual* System::HitTest(glm::vec2 screenPosition) {
    return HitTester::At(screenPosition);
}

glm::vec2 System::ScreenCenter(const Rectangle& rect) {
    return rect.ScreenBounds().Center();
}

void System::PressAt(glm::vec2 screenPosition, int pointerId) {
    // Both events are queued before the single Process call, so this function runs one layout pass
    // for the whole tap.
    Input::PushPress(pointerId, screenPosition);
    Input::PushRelease(pointerId, screenPosition);
    Process();
}

void System::PressDown(glm::vec2 screenPosition, int pointerId) {
    Input::PushPress(pointerId, screenPosition);
    Process();
}

void System::MoveTo(glm::vec2 screenPosition, int pointerId) {
    Input::PushMove(pointerId, screenPosition);
    Process();
}

void System::ReleaseAt(glm::vec2 screenPosition, int pointerId) {
    Input::PushRelease(pointerId, screenPosition);
    Process();
}

void System::Drag(glm::vec2 from, glm::vec2 to, int steps, int pointerId) {
    // At least one step, so the division below is never by zero.
    steps = std::max(steps, 1);
    Input::PushPress(pointerId, from);
    for (int i = 1; i <= steps; ++i) {
        // Five steps from 0 to 100 give moves at 20, 40, 60, 80 and 100; the last one lands on the
        // target.
        const float f = static_cast<float>(i) / static_cast<float>(steps);
        Input::PushMove(pointerId, from + (to - from) * f);
    }
    Input::PushRelease(pointerId, to);
    Process();
}

void System::WheelAt(glm::vec2 screenPosition, glm::vec2 steps) {
    Input::PushWheel(screenPosition, steps);
    Process();
}

bool System::Click(Button& button) {
    // The centre is read before PressAt runs its own layout pass, so pending layout changes must
    // be applied first or the tap could miss.
    UpdateLayout();
    const Rectangle* rect = Find<Rectangle>(button.Object());
    if (!rect) {
        return false;
    }
    bool clicked = false;
    // The temporary listener captures a local by reference, so it has to be removed before this
    // function returns. The button's other listeners run as on a real tap.
    const auto id = button.Clicked().Add([&clicked] { clicked = true; });
    PressAt(ScreenCenter(*rect));
    button.Clicked().Remove(id);
    return clicked;
}

InputField* System::FocusedField() {
    return PointerDispatch::FocusedField();
}

void System::SetFocusedField(InputField* field) {
    PointerDispatch::SetFocusedField(field);
}

float System::DragThreshold() {
    return PointerDispatch::DragThreshold();
}

void System::SetDragThreshold(float pixels) {
    PointerDispatch::SetDragThreshold(pixels);
}

void System::Reset() {
    // Clears both halves of the input state: what dispatch remembers and what is still waiting in
    // the queue.
    PointerDispatch::Reset();
    Input::Clear();
}

namespace {

// A fresh process's state, for tests (see ProcessReset).
const ProcessReset kReset("Ui::System", ProcessReset::Stage::Services, [] { System::Reset(); });

}  // namespace

}  // namespace Engine::Ui
