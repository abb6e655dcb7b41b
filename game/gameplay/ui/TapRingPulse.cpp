#include "game/gameplay/ui/TapRingPulse.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Transform.h"

namespace Korvex {

void TapRingPulse::Pulse() {
    left_ = kSeconds;
    Show(0.0f);
}

void TapRingPulse::OnFrame() {
    if (left_ <= 0) {
        return;
    }
    // Real time: the ring answers the finger even in the moment a level-up pauses play.
    left_ = std::max(0.0f, left_ - Engine::Clock::UnscaledDeltaTime());
    Show(1.0f - left_ / kSeconds);
}

void TapRingPulse::OnDisabled() {
    left_ = 0;
    if (ring) {
        ring->SetAlpha(0.0f);
    }
}

void TapRingPulse::Show(float progress) {
    if (!ring) {
        return;
    }
    if (progress >= 1.0f) {
        ring->SetAlpha(0.0f);
        ring->Object().GetTransform().SetLocalScale(glm::vec3(1.0f));
        return;
    }
    // Out fast, then easing off, fading as it goes.
    const float eased = 1.0f - (1.0f - progress) * (1.0f - progress);
    ring->Object().GetTransform().SetLocalScale(glm::vec3(1.0f + kGrowth * eased));
    ring->SetAlpha(0.85f * (1.0f - progress));
}

}  // namespace Korvex
