#pragma once
#include <cstdint>
#include <deque>
#include <string>

#include <glm/glm.hpp>

namespace Engine::Ui {

enum class PointerAction : int32_t {
    Press = 0,
    Release = 1,
    Move = 2,
    Wheel = 3,
};

// One pointer event as the backend saw it: a mouse button or a finger (its id), at a display
// position in pixels (top-left origin, y down). Wheel events carry the wheel's steps (y up).
struct PointerEvent {
    PointerAction action = PointerAction::Press;
    int pointerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 wheel{0.0f};
};

enum class TextKey : int32_t {
    Backspace = 0,
    Enter = 1,
    Escape = 2,
};

// The queue between the backend and the user interface: the backend pushes in step 1 of the
// frame; System takes everything in step 4 (the pointer phase), in the order pushed.
class Input {
  public:
    static void Push(const PointerEvent& event);
    static void PushPress(int pointerId, glm::vec2 position);
    static void PushRelease(int pointerId, glm::vec2 position);
    static void PushMove(int pointerId, glm::vec2 position);
    static void PushWheel(glm::vec2 position, glm::vec2 steps);
    // Typed text (UTF-8) and editing keys for the focused input field.
    static void PushText(std::string utf8);
    static void PushKey(TextKey key);
    static void Clear();

    // Used by System.
    struct TextEvent {
        bool isKey = false;
        TextKey key = TextKey::Enter;
        std::string text;
    };
    static bool TakePointer(PointerEvent& out);
    static bool TakeText(TextEvent& out);
    static size_t PendingPointers() { return pointers_.size(); }
    // What is queued and not yet taken, oldest first (a recorder reads it in step 4).
    static const std::deque<PointerEvent>& QueuedPointers() { return pointers_; }
    static const std::deque<TextEvent>& QueuedTexts() { return texts_; }

  private:
    static inline std::deque<PointerEvent> pointers_;
    static inline std::deque<TextEvent> texts_;
};

}  // namespace Engine::Ui
