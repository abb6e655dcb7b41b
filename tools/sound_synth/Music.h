#pragma once
#include "tools/sound_synth/Synth.h"

namespace SoundSynth {

// The music: a calm loop of 64 s (20 bars at 75 beats a minute) over Am7 - Fmaj7 - Cmaj7 - G6,
// in five sections that build up and thin out again, so a five-minute chapter hears it change.
// Its end runs seamlessly into its start: note tails and the room wrap around.
Take CalmLoop();
inline constexpr float kLoopSeconds = 64.0f;

}  // namespace SoundSynth
