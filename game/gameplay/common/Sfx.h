#pragma once
#include <string_view>

namespace Korvex {

// Plays a sound effect by name ("sfx_eff_arrow_shoot") through the audio manager; nothing when
// there is none (a test world without the global object).
void PlaySfx(std::string_view name);

}  // namespace Korvex
