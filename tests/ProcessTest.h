#pragma once
#include <gtest/gtest.h>

#include "engine/runtime/ProcessState.h"

// The base of every test fixture: the process-wide state of the engine and the game is fresh
// when the test begins and again when it ends, so no test leaks clocks, preferences, tweens,
// notifications or counts into the next. Fixtures set up only what they need on top.
class ProcessTest : public ::testing::Test {
  protected:
    ProcessTest() { Engine::ResetProcessState(); }
    ~ProcessTest() override { Engine::ResetProcessState(); }
};
