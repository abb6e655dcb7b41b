/*
 * Keeps two first-in, first-out queues, one for pointers and one for text and keys. Order holds
 * within each queue but is not recorded between them.
 */
#include "engine/ui/Input.h"

namespace Engine::Ui {

void Input::Push(const PointerEvent& event) {
    pointers_.push_back(event);
}

void Input::PushPress(int pointerId, glm::vec2 position) {
    Push(PointerEvent{PointerAction::Press, pointerId, position, glm::vec2(0.0f)});
}

void Input::PushRelease(int pointerId, glm::vec2 position) {
    Push(PointerEvent{PointerAction::Release, pointerId, position, glm::vec2(0.0f)});
}

void Input::PushMove(int pointerId, glm::vec2 position) {
    Push(PointerEvent{PointerAction::Move, pointerId, position, glm::vec2(0.0f)});
}

void Input::PushWheel(glm::vec2 position, glm::vec2 steps) {
    // Wheel events carry id 0, which a press may also use, so readers must tell them apart by
    // action.
    Push(PointerEvent{PointerAction::Wheel, 0, position, steps});
}

void Input::PushText(std::string utf8) {
    // The key is only a filler here; isKey false says to read the text.
    texts_.push_back(TextEvent{false, TextKey::Enter, std::move(utf8)});
}

void Input::PushKey(TextKey key) {
    texts_.push_back(TextEvent{true, key, {}});
}

void Input::Clear() {
    pointers_.clear();
    texts_.clear();
}

// When nothing is queued, returns false and leaves out as it was.
bool Input::TakePointer(PointerEvent& out) {
    if (pointers_.empty()) {
        return false;
    }
    out = pointers_.front();
    pointers_.pop_front();
    return true;
}

bool Input::TakeText(TextEvent& out) {
    if (texts_.empty()) {
        return false;
    }
    out = std::move(texts_.front());
    texts_.pop_front();
    return true;
}

}  // namespace Engine::Ui
