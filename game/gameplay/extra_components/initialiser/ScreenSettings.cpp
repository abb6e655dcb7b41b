/*
 * Turns the screen policy into two display calls, using either the display's own refresh rate or
 * the authored one.
 */
#include "game/gameplay/extra_components/initialiser/ScreenSettings.h"

#include "engine/ui/Display.h"

namespace Korvex {

int ScreenSettings::TargetFrameRate() const {
    const Engine::Ui::RefreshRate refresh = Engine::Ui::Display::Refresh();
    // A zero denominator cannot be divided by, and a zero numerator would give a target of 0.
    if (setFrameRateAutomatically && refresh.numerator != 0 && refresh.denominator != 0) {
        return static_cast<int>(refresh.numerator / refresh.denominator);
    }
    return static_cast<int>(defaultFrameRate);
}

void ScreenSettings::Initialise() const {
    Engine::Ui::Display::SetSleepTimeout(sleepTimeout);
    Engine::Ui::Display::SetTargetFrameRate(TargetFrameRate());
}

}  // namespace Korvex
