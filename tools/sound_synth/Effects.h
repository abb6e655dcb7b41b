#pragma once
#include "tools/sound_synth/Synth.h"

namespace SoundSynth {

// The game's sound effects: short, soft envelopes over tones and filtered noise.
Take Click();            // an interface press: a short soft tick
Take Popup();            // a panel opening: a small rising blip
Take CoinChime();        // experience or coins gained: two bright partials, quickly gone
Take Alert();            // the boss warning: a low horn that swells and fades
Take ArrowShoot();       // a bolt leaving: an airy whoosh
Take FleshHit();         // a hit landing: a low thud
Take LightningStrike();  // a lightning bolt: crackling noise over a falling tone
Take ShurikenShoot();    // a throw: a high swish
Take ZombieExplode();    // a burst: a deep soft boom
Take FireballShoot();    // a fireball leaving: a low whoosh
Take FireballExplode();  // a fireball landing: a muffled thump with a short crackle
Take LevelComplete();    // the win jingle: a rising major arpeggio and a held chord
Take GameOver();         // the loss jingle: a falling minor line over a low note

}  // namespace SoundSynth
