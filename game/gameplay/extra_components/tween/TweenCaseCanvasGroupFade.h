#pragma once

#include "engine/ui/CanvasGroup.h"
#include "game/gameplay/extra_components/tween/TweenCaseAlphaFade.h"

namespace Korvex::DGTween {

// Alpha of a canvas group (the group keeps it within 0..1).
class TweenCaseCanvasGroupFade : public TweenCaseAlphaFade<Engine::Ui::CanvasGroup> {
  public:
    using TweenCaseAlphaFade::TweenCaseAlphaFade;
};

}  // namespace Korvex::DGTween
