/*
 * Instantiates the message panel under the system canvas, resets its local transform and
 * initialises its FloatingMessage. A missing template, canvas or component is logged as an error
 * and start-up goes on without a working panel.
 */
#include "game/gameplay/extra_components/initialiser/FloatingMessageInitModule.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/gameplay/extra_components/initialiser/FloatingMessage.h"
#include "game/gameplay/extra_components/initialiser/Initialiser.h"
#include "game/gameplay/utils/CoreExtensions.h"

namespace Korvex {

void FloatingMessageInitModule::CreateComponent(Initialiser& /*initialiser*/) const {
    // Initialiser::OnCreate sets SystemCanvas before it runs the modules; called earlier than
    // that, this ends in the error below.
    if (!canvas || !canvas->Valid() || !Initialiser::SystemCanvas) {
        Engine::Log::Error("[Initialiser] " + moduleName +
                           " module: no panel template or no system canvas to put it on");
        return;
    }
    Engine::Transform& parent = Initialiser::SystemCanvas->GetTransform();
    Engine::SceneObject& panel = parent.Object().GetWorld().Instantiate(*canvas, &parent);
    CoreExtensions::ResetLocal(panel.GetTransform());
    // Init must run here, as it is what makes the panel available through
    // FloatingMessage::Instance.
    if (FloatingMessage* message = panel.GetComponent<FloatingMessage>()) {
        message->Init();
    } else {
        Engine::Log::Error("[Initialiser] " + moduleName + " module: the panel \"" +
                           canvas->Name() + "\" has no message panel");
    }
}

}  // namespace Korvex
