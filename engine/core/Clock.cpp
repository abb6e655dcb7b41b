#include "engine/core/Clock.h"

#include "engine/core/ProcessReset.h"

#include <algorithm>

namespace Engine {

void Clock::Reset() {
    s_ = ClockState{};
}

void Clock::BeginFrame(double realDelta) {
    realDelta = std::max(0.0, realDelta);
    s_.realDelta = realDelta;
    s_.realTime += realDelta;
    s_.delta = std::min(realDelta, kMaxFrameDelta) * s_.timeScale;
    s_.time += s_.delta;
    s_.physicsAccumulator += s_.delta;
    ++s_.frameCount;
}

int Clock::TakePhysicsSteps() {
    if (s_.timeScale <= 0) {
        return 0;
    }
    const double step = kPhysicsStep * s_.timeScale;
    int steps = 0;
    // A tiny tolerance so that accumulated rounding never drops a step the time allows.
    while (s_.physicsAccumulator + 1e-9 >= step) {
        s_.physicsAccumulator -= step;
        s_.physicsTime += step;
        ++steps;
    }
    return steps;
}

void Clock::SetInPhysicsStep(bool inStep) {
    s_.inPhysicsStep = inStep;
}

namespace {

// A fresh process's state, for tests (see ProcessReset).
const ProcessReset kReset("Clock", ProcessReset::Stage::Services, [] { Clock::Reset(); });

}  // namespace

}  // namespace Engine
