#pragma once
#include <string_view>

namespace Korvex {

// Plays a sound effect by name ("sfx_eff_arrow_shoot"). The game's sounds go through here so that
// each place names the sound it plays.
// TODO(audio): the audio service's play-by-name once it exists; until then it is silent.
inline void PlaySfx(std::string_view /*name*/) {}

}  // namespace Korvex
