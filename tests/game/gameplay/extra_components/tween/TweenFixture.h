#pragma once

#include <gtest/gtest.h>

#include "ProcessTest.h"
#include "engine/core/Clock.h"
#include "game/gameplay/extra_components/tween/Ease.h"
#include "game/gameplay/extra_components/tween/Tween.h"
#include "game/gameplay/extra_components/tween/TweenType.h"

namespace Korvex::DGTween::Testing {

// A fresh runner with the default capacities on a reset clock, torn down after each test.
class TweenFixture : public ProcessTest {
  protected:
    void SetUp() override { Tween::Init(300, 30, 0, false); }
    void TearDown() override { Tween::EndTweenCaseCollection(); }

    // One frame of `dt` game seconds and the per-frame pass.
    static void Frame(double dt) {
        Engine::Clock::BeginFrame(dt);
        Tween::RunUpdate();
    }

    // One frame of `dt` and the pass of one phase.
    static void Pass(TweenType type, double dt = 1.0 / 60) {
        Engine::Clock::BeginFrame(dt);
        switch (type) {
            case TweenType::Update:
                Tween::RunUpdate();
                break;
            case TweenType::FixedUpdate:
                Tween::RunFixedUpdate();
                break;
            case TweenType::LateUpdate:
                Tween::RunLateUpdate();
                break;
        }
    }
};

}  // namespace Korvex::DGTween::Testing
