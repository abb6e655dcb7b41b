#pragma once
#include <memory>
#include <string>

#include "game/gameplay/extra_components/initialiser/InitModule.h"
#include "game/gameplay/extra_components/tween/EasingSettings.h"

namespace Engine {
class SceneObject;
}

namespace Korvex::DGTween {

class Tween;

// Start-up module of the tween runner: the phase capacities and the custom easing curves.
class TweenInitModule : public InitModule {
  public:
    TweenInitModule() { moduleName = "Tween"; }
    std::shared_ptr<const EasingSettings> easingSettings;
    int tweensUpdateCount = 300;
    int tweensFixedUpdateCount = 30;
    int tweensLateUpdateCount = 0;
    bool verboseLogging = false;

    // Adds the runner to the initialiser's object, sizes its arrays and registers the custom
    // easing curves.
    Tween& CreateComponent(Engine::SceneObject& initialiserObject) const;
    void CreateComponent(Initialiser& initialiser) const override;
};

}  // namespace Korvex::DGTween
