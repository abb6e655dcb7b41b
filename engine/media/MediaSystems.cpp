#include "engine/media/MediaSystems.h"

#include "engine/core/Clock.h"
#include "engine/core/FramePhases.h"
#include "engine/media/AudioCommand.h"
#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/TrailRenderer.h"

namespace Engine {

void MediaSystems::Install(FramePhases& loop) {
    loop.AddPhaseHandler(FramePhase::AfterFrameAfterHooks, [] {
        Advance(Clock::DeltaTime(), Clock::Time(), Clock::UnscaledDeltaTime());
    });
}

void MediaSystems::Advance(float gameDelta, float gameTime, float realDelta) {
    ParticleSystem::SimulateAll(gameDelta);
    TrailRenderer::AdvanceAll(gameTime);
    AudioSource::AdvanceAll(realDelta);
    // Commands no mixer took by the end of last frame are no use any more.
    AudioCommandQueue::DropBefore(Clock::FrameCount());
}

}  // namespace Engine
