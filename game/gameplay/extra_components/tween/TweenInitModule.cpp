/*
 * Adds the tween runner to a scene object, gives it its phase capacities, then passes the easing
 * settings to Ease; the Initialiser overload does this on that initialiser's object and drops the
 * returned reference.
 */
#include "game/gameplay/extra_components/tween/TweenInitModule.h"

#include "engine/core/SceneObject.h"
#include "game/gameplay/extra_components/initialiser/Initialiser.h"
#include "game/gameplay/extra_components/tween/Ease.h"
#include "game/gameplay/extra_components/tween/Tween.h"

namespace Korvex::DGTween {

Tween& TweenInitModule::CreateComponent(Engine::SceneObject& initialiserObject) const {
    Tween& tween = initialiserObject.AddComponent<Tween>();
    tween.Init(tweensUpdateCount, tweensFixedUpdateCount, tweensLateUpdateCount, verboseLogging);
    // The raw pointer is null when no settings were assigned.
    Ease::Initialise(easingSettings.get());
    return tween;
}

void TweenInitModule::CreateComponent(Initialiser& initialiser) const {
    CreateComponent(initialiser.Object());
}

}  // namespace Korvex::DGTween
