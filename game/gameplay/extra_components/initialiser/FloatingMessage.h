#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"

namespace Korvex {

// A process-wide pop-up text panel on the system canvas: a short line that fades in, stays and
// fades out. Made by its start-up module; nothing in the game shows a message yet.
class FloatingMessage : public Engine::Component {
  public:
    static constexpr float kFadeSeconds = 0.2f;

    static FloatingMessage* Instance() { return instance_; }
    // No panel (tests).
    static void Reset() { instance_ = nullptr; }

    // Takes the panel's canvas group and label from its object and hides it.
    void Init();
    // Shows `text` for `seconds` of real time.
    void ShowMessage(const std::string& text, float seconds);
    bool IsShowing() const { return showing_; }

  protected:
    void OnDestroyed() override;

  private:
    static inline FloatingMessage* instance_ = nullptr;
    Engine::Ref<Engine::Ui::CanvasGroup> group_;
    Engine::Ref<Engine::Ui::Label> label_;
    bool showing_ = false;
};

}  // namespace Korvex
