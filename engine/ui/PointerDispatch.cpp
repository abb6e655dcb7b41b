/*
 * Turns queued pointer and text events into calls on the handlers of touched objects and on the
 * focused field. A press picks the objects that will get its press, click and drag, and stores
 * them under the pointer's id; later moves and the release go to those objects, wherever the
 * pointer is by then. Resolve chooses an object by walking up from the touched visual, and Deliver
 * calls its handlers. The held pointers, the focused field and the drag threshold live in one
 * shared State.
 */
#include "engine/ui/PointerDispatch.h"

#include <algorithm>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HitTester.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiKind.h"
#include "engine/ui/Visual.h"

namespace Engine::Ui {

// Calls the handlers' protected hooks for the dispatch below.
class PointerRelay {
  public:
    static uint32_t Interests(const PointerHandler& h) { return h.Interests(); }
    static void Pressed(PointerHandler& h, const PointerInfo& i) { h.OnPointerPressed(i); }
    static void Released(PointerHandler& h, const PointerInfo& i) { h.OnPointerReleased(i); }
    static void Clicked(PointerHandler& h, const PointerInfo& i) { h.OnPointerClicked(i); }
    static void DragBegan(PointerHandler& h, const PointerInfo& i) { h.OnDragBegan(i); }
    static void Dragged(PointerHandler& h, const PointerInfo& i) { h.OnDragged(i); }
    static void DragEnded(PointerHandler& h, const PointerInfo& i) { h.OnDragEnded(i); }
    static void Wheel(PointerHandler& h, const PointerInfo& i) { h.OnWheel(i); }
};

namespace {

// One pointer from its press to its release. The objects are held as Ref and fetched again for
// each delivery, because handlers may destroy them in between.
struct PointerState {
    int id = 0;
    glm::vec2 pressPosition{0.0f};
    glm::vec2 lastPosition{0.0f};
    Ref<SceneObject> pressObject;
    Ref<SceneObject> clickObject;
    Ref<SceneObject> dragObject;
    bool dragging = false;
    // Cleared when a drag begins and not set again, so dragging back to the start does not bring
    // the click back.
    bool clickEligible = true;
};

struct State {
    std::vector<PointerState> down;
    Ref<InputField> focused;
    float dragThreshold = 8.0f;
};

State& S() {
    static State state;
    return state;
}

// The object the topmost touch-catching visual at a display position sits on, if any.
SceneObject* TouchedObject(glm::vec2 screen) {
    Visual* hit = HitTester::At(screen);
    return hit ? &hit->Object() : nullptr;
}

// The nearest object at or above `from` (up to its canvas) with an enabled handler taking
// one of `interest`.
SceneObject* Resolve(SceneObject* from, uint32_t interest) {
    for (SceneObject* o = from; o; o = o->Parent()) {
        bool takes = false;
        ForEachEnabled<PointerHandler>(*o, [&](const PointerHandler& h) {
            // Interactability is not asked here: a handler that is not interactable still claims
            // the event, and Deliver then skips it, so the event does not fall through to a
            // parent.
            takes = takes || (PointerRelay::Interests(h) & interest) != 0;
        });
        if (takes) {
            return o;
        }
        // Checked after the object's own handlers, so one on the canvas itself can still be found.
        if (Find<Canvas>(*o)) {
            break;
        }
    }
    return nullptr;
}

template <class F>
void Deliver(SceneObject* o, uint32_t interest, F&& call) {
    if (!o || o->IsDestroyed()) {
        return;
    }
    // Each handler is looked at when its turn comes: one before it may have disabled it.
    ForEachEnabled<PointerHandler>(*o, [&](PointerHandler& h) {
        if ((PointerRelay::Interests(h) & interest) != 0 && h.IsInteractable()) {
            call(h);
        }
    });
}

// The result points into the vector, so adding or erasing a pointer invalidates it.
PointerState* FindPointer(int id) {
    for (auto& p : S().down) {
        if (p.id == id) {
            return &p;
        }
    }
    return nullptr;
}

void Forget(int id) {
    auto& down = S().down;
    down.erase(std::remove_if(down.begin(), down.end(),
                              [id](const PointerState& p) { return p.id == id; }),
               down.end());
}

glm::vec2 ToCanvasDelta(glm::vec2 pixels) {
    const float s = Canvas::ScaleFactor();
    // Display y grows downward and canvas y upward, hence the sign: at scale 2, pixels (10, 6)
    // become (5, -3).
    return glm::vec2(pixels.x / s, -pixels.y / s);
}

PointerInfo Info(const PointerState& p, glm::vec2 position, glm::vec2 delta) {
    PointerInfo info;
    info.pointerId = p.id;
    info.position = position;
    info.pressPosition = p.pressPosition;
    info.delta = delta;
    info.canvasDelta = ToCanvasDelta(delta);
    return info;
}

void OnPress(const PointerEvent& e) {
    if (FindPointer(e.pointerId)) {
        Forget(e.pointerId);  // a lost release: start over
    }
    PointerState p;
    p.id = e.pointerId;
    p.pressPosition = e.position;
    p.lastPosition = e.position;
    SceneObject* at = TouchedObject(e.position);
    // Accepts a click handler too, so this can be a nearer object than one that takes presses;
    // Deliver then calls just its handlers with the Press interest.
    p.pressObject = Resolve(at, PointerInterest::Press | PointerInterest::Click);
    p.clickObject = Resolve(at, PointerInterest::Click);
    p.dragObject = Resolve(at, PointerInterest::Drag);
    // A press anywhere but on the field being edited ends its edit.
    if (InputField* field = S().focused.Get()) {
        // Compares the click target, not the visual hit, so a press on a label inside the field
        // keeps the edit going. A press on nothing clickable ends it.
        if (p.clickObject.Get() != &field->Object()) {
            field->EndEdit();
        }
    }
    // Stored before the handlers run, so they meet a pointer already down; the deliveries below
    // use the local copy.
    S().down.push_back(p);
    const PointerInfo info = Info(p, e.position, glm::vec2(0.0f));
    Deliver(p.pressObject.Get(), PointerInterest::Press,
            [&](PointerHandler& h) { PointerRelay::Pressed(h, info); });
}

void OnMove(const PointerEvent& e) {
    PointerState* found = FindPointer(e.pointerId);
    // A move without a press, such as a hovering mouse, is ignored.
    if (!found) {
        return;
    }
    PointerState& p = *found;
    glm::vec2 delta = e.position - p.lastPosition;
    // Without a drag target no drag begins, so the click stays possible however far the pointer
    // travels.
    if (!p.dragging && p.dragObject &&
        glm::length(e.position - p.pressPosition) >= S().dragThreshold) {
        p.dragging = true;
        p.clickEligible = false;
        // A button in a scroll view, say, is let go as soon as the view starts to drag. Clearing
        // pressObject keeps the final release from reaching it a second time. When one object
        // takes both, it stays pressed until the release.
        if (p.pressObject.Get() != p.dragObject.Get()) {
            const PointerInfo info = Info(p, e.position, glm::vec2(0.0f));
            SceneObject* pressed = p.pressObject.Get();
            p.pressObject = nullptr;
            Deliver(pressed, PointerInterest::Press,
                    [&](PointerHandler& h) { PointerRelay::Released(h, info); });
        }
        const PointerInfo began = Info(p, e.position, glm::vec2(0.0f));
        Deliver(p.dragObject.Get(), PointerInterest::Drag,
                [&](PointerHandler& h) { PointerRelay::DragBegan(h, began); });
        // The first drag move carries the whole way from the press, so content follows the
        // finger exactly.
        delta = e.position - p.pressPosition;
    }
    // Updated below the threshold as well, which is why the first drag delta is taken from the
    // press: with threshold 8, moves from x 100 to 105 and then 110 give a first delta of 10, not
    // 5.
    p.lastPosition = e.position;
    if (p.dragging) {
        const PointerInfo info = Info(p, e.position, delta);
        Deliver(p.dragObject.Get(), PointerInterest::Drag,
                [&](PointerHandler& h) { PointerRelay::Dragged(h, info); });
    }
}

void OnRelease(const PointerEvent& e) {
    PointerState* found = FindPointer(e.pointerId);
    if (!found) {
        return;
    }
    // A release at a new place counts as a move first, so the drag gets its last stretch, or even
    // begins here.
    if (e.position != found->lastPosition) {
        OnMove(PointerEvent{PointerAction::Move, e.pointerId, e.position, glm::vec2(0.0f)});
        found = FindPointer(e.pointerId);
    }
    // Copied and forgotten before any handler runs, so the calls below do not depend on the list.
    const PointerState p = *found;
    Forget(e.pointerId);
    const PointerInfo info = Info(p, e.position, glm::vec2(0.0f));
    if (p.dragging) {
        Deliver(p.dragObject.Get(), PointerInterest::Drag,
                [&](PointerHandler& h) { PointerRelay::DragEnded(h, info); });
    }
    Deliver(p.pressObject.Get(), PointerInterest::Press,
            [&](PointerHandler& h) { PointerRelay::Released(h, info); });
    // The touched object is looked up again after the Released handlers, so a click needs the same
    // target to be on top at that moment.
    if (p.clickEligible && p.clickObject &&
        Resolve(TouchedObject(e.position), PointerInterest::Click) == p.clickObject.Get()) {
        Deliver(p.clickObject.Get(), PointerInterest::Click,
                [&](PointerHandler& h) { PointerRelay::Clicked(h, info); });
    }
}

void OnWheel(const PointerEvent& e) {
    // Wheel events need no press and go to whatever lies under the pointer now.
    SceneObject* target = Resolve(TouchedObject(e.position), PointerInterest::Wheel);
    PointerInfo info;
    info.pointerId = e.pointerId;
    info.position = e.position;
    info.pressPosition = e.position;
    info.wheel = e.wheel;
    Deliver(target, PointerInterest::Wheel,
            [&](PointerHandler& h) { PointerRelay::Wheel(h, info); });
}

void OnText(const Input::TextEvent& t) {
    // Read anew for each event: text queued after an Enter that ended the edit is dropped, unless
    // another field has taken the focus.
    InputField* field = S().focused.Get();
    if (!field) {
        return;
    }
    if (!t.isKey) {
        field->Insert(t.text);
        return;
    }
    switch (t.key) {
        case TextKey::Backspace:
            field->Backspace();
            break;
        case TextKey::Enter:
        case TextKey::Escape:
            field->EndEdit();
            break;
    }
}

}  // namespace

// Pointer events are drained before text, so a tap that focuses a field lets text from the same
// batch land in it.
void PointerDispatch::TakeQueued() {
    PointerEvent e;
    while (Input::TakePointer(e)) {
        switch (e.action) {
            case PointerAction::Press:
                OnPress(e);
                break;
            case PointerAction::Release:
                OnRelease(e);
                break;
            case PointerAction::Move:
                OnMove(e);
                break;
            case PointerAction::Wheel:
                OnWheel(e);
                break;
        }
    }
    Input::TextEvent t;
    while (Input::TakeText(t)) {
        OnText(t);
    }
}

InputField* PointerDispatch::FocusedField() {
    return S().focused.Get();
}

void PointerDispatch::SetFocusedField(InputField* field) {
    InputField* old = S().focused.Get();
    if (old == field) {
        return;
    }
    // The focus moves before the event is raised, so an EditEnded handler that asks for the
    // focused field gets the new one, or null.
    S().focused = field;
    if (old) {
        old->editEnded_.Invoke(old->text_);
    }
}

float PointerDispatch::DragThreshold() {
    return S().dragThreshold;
}

void PointerDispatch::SetDragThreshold(float pixels) {
    S().dragThreshold = pixels < 0 ? 0 : pixels;
}

void PointerDispatch::Reset() {
    // Drops held pointers without Released or DragEnded calls and the focus without EditEnded; the
    // drag threshold is kept.
    S().down.clear();
    S().focused = nullptr;
}

}  // namespace Engine::Ui
