/*
 * Resets the engine's process-wide services one after another from a hand-written list, so a
 * service not named here keeps its state.
 */
#include "engine/core/ProcessState.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/AssetLoader.h"
#include "engine/io/DataPaths.h"
#include "engine/io/Prefs.h"
#include "engine/io/SceneLoader.h"
#include "engine/media/AudioCommand.h"
#include "engine/media/Haptics.h"
#include "engine/ui/Display.h"
#include "engine/ui/KeyShortcut.h"
#include "engine/ui/System.h"
#include "engine/ui/tween/Tweens.h"

namespace Engine {

void ResetProcessState() {
    Clock::Reset();
    // Later draws match those of a process that never seeded, because NextUInt seeds with 0 on
    // first use.
    Random::Seed(0);
    Prefs::Close();
    // This displaces whatever sink is installed, so a LogCapture still alive stops receiving
    // lines.
    Log::SetSink(&Log::DefaultSink);
    Ui::Display::Reset();
    Ui::System::Reset();  // the pointer state and the input queues
    Ui::Tweens::Reset();
    Ui::KeyShortcut::Reset();
    AudioCommandQueue::Drain([](AudioCommand&) {});
    Haptics::Reset();
    AssetLoader::Clear();
    SceneLoader::Clear();
    DataPaths::SetContentDir("content");
    DataPaths::SetAssetDir("assets");
}

}  // namespace Engine
