#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {
class FramePhases;
}

namespace Engine::Ui {

// The keys a desktop player reaches for instead of a tap.
enum class ShortcutKey : int32_t {
    Escape = 0,
    Space = 1,
    Digit1 = 2,
    Digit2 = 3,
    Digit3 = 4,
};

// Put beside a Button: its key presses that button, with the very click a tap on the button's
// centre gives, and only when such a tap would reach it (its screen shown and interactable,
// nothing lying over it). Several buttons may share a key, one per screen: the one a tap would
// reach is pressed, and when several could be, the one whose shortcut was enabled last.
// While an input field is being edited the backend sends keys to it instead.
class KeyShortcut : public Component {
  public:
    explicit KeyShortcut(ShortcutKey key) : key_(key) {}
    ShortcutKey Key() const { return key_; }

    // Adds the key handling to step 4 of the frame, after the pointer events; once per loop,
    // after the user interface's own pointer phase.
    static void InstallInto(FramePhases& loop);
    // Step 1: the backend saw the key go down.
    static void Queue(ShortcutKey key);
    // Step 4: every queued key, in order, through Press.
    static void ProcessQueued();
    // Presses the button bound to `key` that a tap would reach; whether one was clicked.
    static bool Press(ShortcutKey key);
    // The keys queued and not yet pressed, oldest first (a recorder reads them in step 4).
    static const std::vector<ShortcutKey>& QueuedKeys();
    // Forgets queued keys (tests, scene switches).
    static void Reset();

  protected:
    void OnEnabled() override;
    void OnDisabled() override;

  private:
    ShortcutKey key_;
};

}  // namespace Engine::Ui
