#pragma once

#include "engine/ui/Visual.h"
#include "game/gameplay/extra_components/tween/TweenCaseAlphaFade.h"

namespace Korvex::DGTween {

// Alpha of a UI image or text.
class TweenCaseVisualFade : public TweenCaseAlphaFade<Engine::Ui::Visual> {
  public:
    using TweenCaseAlphaFade::TweenCaseAlphaFade;
};

}  // namespace Korvex::DGTween
