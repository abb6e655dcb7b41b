#include "game/gameplay/extra_components/tween/TweenInitModule.h"

#include "game/gameplay/extra_components/tween/Ease.h"
#include "game/gameplay/extra_components/tween/Tween.h"

namespace Korvex::DGTween {

void TweenInitModule::CreateComponent() const {
    Tween::Init(tweensUpdateCount, tweensFixedUpdateCount, tweensLateUpdateCount, verboseLogging);
    Ease::Initialise(easingSettings.get());
}

}  // namespace Korvex::DGTween
