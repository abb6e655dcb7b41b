#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UiKind.h"

namespace Engine::Ui {

// What a pointer event carries to its handler. Positions are display pixels (top-left origin,
// y down); `delta` is the move since the previous event of this pointer, `canvasDelta` the same
// in canvas units (y up).
struct PointerInfo {
    int pointerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 pressPosition{0.0f};
    glm::vec2 delta{0.0f};
    glm::vec2 canvasDelta{0.0f};
    glm::vec2 wheel{0.0f};
};

// The kinds of pointer event a handler takes (bit flags).
namespace PointerInterest {
constexpr uint32_t Press = 1u << 0;  // press and release
constexpr uint32_t Click = 1u << 1;  // press and release on the same element
constexpr uint32_t Drag = 1u << 2;   // begin, move, end
constexpr uint32_t Wheel = 1u << 3;  // mouse wheel over the element
}  // namespace PointerInterest

// Base of every component that reacts to the pointer: buttons, toggles, sliders, scroll views,
// input fields, and game components such as a control that shrinks while pressed.
//
// An event goes to the topmost visual that catches touches under the pointer, then up the
// hierarchy to the nearest object with a handler that takes that kind of event; every enabled
// handler of that kind on that object gets it. A handler that is not interactable (its own flag,
// or a canvas group above it) does not react, but the event still stops there.
class PointerHandler : public Component {
  public:
    static constexpr uint32_t kKind = UiKind::PointerHandler;
    using KindClass = PointerHandler;

    // The handler's own flag; the canvas groups above it are ANDed in by IsInteractable().
    virtual bool Interactable() const { return true; }
    bool IsInteractable() const;

  protected:
    PointerHandler() { AddKinds(kKind); }
    friend class PointerRelay;  // the dispatch (PointerDispatch.cpp)
    virtual uint32_t Interests() const = 0;
    virtual void OnPointerPressed(const PointerInfo&) {}
    virtual void OnPointerReleased(const PointerInfo&) {}
    virtual void OnPointerClicked(const PointerInfo&) {}
    virtual void OnDragBegan(const PointerInfo&) {}
    virtual void OnDragged(const PointerInfo&) {}
    virtual void OnDragEnded(const PointerInfo&) {}
    virtual void OnWheel(const PointerInfo&) {}
};

}  // namespace Engine::Ui
