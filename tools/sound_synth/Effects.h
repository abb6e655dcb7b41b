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
Take ShopHop();          // the random unlock's suspense: one hop to another item
Take ShopUnlock();       // the random unlock's end: a bright rising run
Take Heartbeat();        // low health: a soft lub-dub
Take LevelUp();          // a player level filled: a rising sparkle
Take MergeDone();        // three items merged into one: bells meeting on a chord
Take Purchase();         // coins spent on something: a till's double chime
Take BaseHit();          // a zombie's blow on the base: a dull knock
Take HeroSummon();       // a hero arriving in a slot: rising air and a bell
Take BossDeath();        // the boss falls: a long crackling boom

}  // namespace SoundSynth
