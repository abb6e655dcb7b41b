#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "engine/ui/tween/TweenHandle.h"
#include "game/gameplay/common/MonoSingleton.h"

// A short notice that pops up and rises away ("Coming soon"). A new notice cuts a running one
// short.
class TextNotiEffect : public Korvex::MonoSingleton<TextNotiEffect> {
  public:
    Engine::Ref<Engine::Ui::Label> textNoti;
    Engine::Ui::TweenHandle currentTween;
    Engine::Ui::SequenceHandle currentSequence;

    // Pops the text in (to 1.2 over 0.2 s), then raises it to y 250 while it fades over 2 s.
    void ShowNoti(const std::string& message);

  protected:
    void OnFirstActive() override;
    void OnDestroyed() override;
};
