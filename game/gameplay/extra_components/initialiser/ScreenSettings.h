#pragma once
#include "game/gameplay/extra_components/initialiser/AllowedFrameRates.h"

namespace Korvex {

// The screen policy the initialiser applies first at start-up.
struct ScreenSettings {
    bool setFrameRateAutomatically = false;
    AllowedFrameRates defaultFrameRate = AllowedFrameRates::Rate60;
    AllowedFrameRates batterySaveFrameRate = AllowedFrameRates::Rate30;
    // -1: the screen never dims.
    int sleepTimeout = -1;

    // Sets the sleep timeout, and the target frame rate: the display's refresh rate (its
    // numerator over its denominator, in whole numbers: 60000/1001 gives 59) when set
    // automatically and the display reports one, otherwise the default rate.
    void Initialise() const;
    // The frame rate Initialise sets.
    int TargetFrameRate() const;
};

}  // namespace Korvex
