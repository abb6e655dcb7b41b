/*
 * Puts physics, UI, shortcuts, tweens and media on one main loop, in a fixed sequence.
 */
#include "game/GameMain.h"

#include "engine/media/MediaSystems.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/MainLoop.h"
#include "engine/ui/KeyShortcut.h"
#include "engine/ui/System.h"
#include "engine/ui/tween/Tweens.h"
#include "game/gameplay/extra_components/tween/Tween.h"

namespace Lanehold {

// Physics comes in as the caller's own object; the other systems are installed by static calls
// that need only the loop.
void InstallFrameSystems(Engine::MainLoop& loop, Engine::PhysicsWorld& physics) {
    physics.InstallInto(loop);
    Engine::Ui::System::InstallInto(loop);
    Engine::Ui::KeyShortcut::InstallInto(loop);
    Engine::Ui::Tweens::InstallInto(loop);
    Korvex::DGTween::Tween::RegisterPhases(loop);
    Engine::MediaSystems::Install(loop);
}

}  // namespace Lanehold
