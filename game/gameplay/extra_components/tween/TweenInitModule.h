#pragma once
#include <memory>
#include <string>

#include "game/gameplay/extra_components/tween/EasingSettings.h"

namespace Korvex::DGTween {

// Start-up module of the tween runner: the phase capacities and the custom easing curves.
class TweenInitModule {
  public:
    std::string moduleName = "Tween";
    std::shared_ptr<const EasingSettings> easingSettings;
    int tweensUpdateCount = 300;
    int tweensFixedUpdateCount = 30;
    int tweensLateUpdateCount = 0;
    bool verboseLogging = false;

    // Sizes the runner's arrays and registers the custom easing curves.
    void CreateComponent() const;
};

}  // namespace Korvex::DGTween
