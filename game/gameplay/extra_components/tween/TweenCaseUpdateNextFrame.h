#pragma once
#include "game/gameplay/extra_components/tween/Tween.h"
#include "game/gameplay/extra_components/tween/TweenCaseNextFrame.h"

namespace Korvex::DGTween {

// A next-frame call counted in passes of the per-frame phase.
class TweenCaseUpdateNextFrame : public TweenCaseNextFrame {
  public:
    using TweenCaseNextFrame::TweenCaseNextFrame;

  protected:
    int CurrentFrame() const override { return Tween::UpdateFramesCount(); }
};

}  // namespace Korvex::DGTween
