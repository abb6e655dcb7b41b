#pragma once
#include "game/gameplay/extra_components/tween/Tween.h"
#include "game/gameplay/extra_components/tween/TweenCaseNextFrame.h"

namespace Korvex::DGTween {

// A next-frame call counted in passes of the after-frame phase.
class TweenCaseLateUpdateNextFrame : public TweenCaseNextFrame {
  public:
    using TweenCaseNextFrame::TweenCaseNextFrame;

  protected:
    int CurrentFrame() const override { return Tween::LateUpdateFramesCount(); }
};

}  // namespace Korvex::DGTween
