#include "engine/ui/KeyShortcut.h"

#include <algorithm>
#include <vector>

#include "engine/core/FramePhases.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Rectangle.h"
#include "engine/ui/System.h"
#include "engine/ui/Visual.h"

namespace Engine::Ui {

namespace {

struct Shortcuts {
    std::vector<Ref<KeyShortcut>> enabled;  // in the order they were enabled
    std::vector<ShortcutKey> queued;
};

Shortcuts& S() {
    static Shortcuts shortcuts;
    return shortcuts;
}

// Whether a tap at the button's centre lands on the button (or on something inside it).
bool Reachable(const Button& button, const Rectangle& rect) {
    const Visual* hit = System::HitTest(System::ScreenCenter(rect));
    for (const SceneObject* o = hit ? &hit->Object() : nullptr; o; o = o->Parent()) {
        if (o == &button.Object()) {
            return true;
        }
    }
    return false;
}

}  // namespace

void KeyShortcut::InstallInto(FramePhases& loop) {
    loop.AddPhaseHandler(FramePhase::Pointer, [] { ProcessQueued(); });
}

void KeyShortcut::Queue(ShortcutKey key) {
    S().queued.push_back(key);
}

void KeyShortcut::ProcessQueued() {
    for (size_t i = 0; i < S().queued.size(); ++i) {
        Press(S().queued[i]);
    }
    S().queued.clear();
}

bool KeyShortcut::Press(ShortcutKey key) {
    // A click may show another screen and so enable or disable shortcuts: take one at a time.
    std::vector<Ref<KeyShortcut>>& list = S().enabled;
    for (size_t i = list.size(); i-- > 0;) {
        KeyShortcut* shortcut = i < list.size() ? list[i].Get() : nullptr;
        if (!shortcut || shortcut->key_ != key || !shortcut->IsActiveAndEnabled()) {
            continue;
        }
        Button* button = shortcut->Object().GetComponent<Button>();
        const Rectangle* rect = shortcut->Object().GetComponent<Rectangle>();
        if (button && rect && Reachable(*button, *rect)) {
            return System::Click(*button);
        }
    }
    return false;
}

const std::vector<ShortcutKey>& KeyShortcut::QueuedKeys() {
    return S().queued;
}

void KeyShortcut::Reset() {
    S().queued.clear();
}

void KeyShortcut::OnEnabled() {
    S().enabled.emplace_back(this);
}

void KeyShortcut::OnDisabled() {
    std::erase_if(S().enabled, [this](const Ref<KeyShortcut>& r) { return !r || r.Get() == this; });
}

namespace {

// A fresh process's state, for tests (see ProcessReset).
const ProcessReset kReset("Ui::KeyShortcut", ProcessReset::Stage::Services,
                          [] { KeyShortcut::Reset(); });

}  // namespace

}  // namespace Engine::Ui
