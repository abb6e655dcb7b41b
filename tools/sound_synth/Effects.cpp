#include "tools/sound_synth/Effects.h"

#include <cmath>
#include <utility>

namespace SoundSynth {

namespace {

float TimeOf(size_t i) {
    return static_cast<float>(i) / kRate;
}

// Noise through a low-pass whose cutoff moves from `fromHz` to `toHz`, shaped by `envelope`.
template <class Envelope>
Take SweptNoise(float seconds, float fromHz, float toHz, uint32_t seed, Envelope envelope) {
    Take out = Silence(seconds);
    Noise noise(seed);
    LowPass low(fromHz);
    HighPass high(120.0f);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        const float k = t / seconds;
        low.SetCutoff(fromHz * std::pow(toHz / fromHz, k));
        out[i] = high.Step(low.Step(noise.Next())) * envelope(t);
    }
    return out;
}

// A sine whose pitch falls from `fromHz` to `toHz` (a drum's body).
template <class Envelope>
Take FallingTone(float seconds, float fromHz, float toHz, float fallTime, Envelope envelope) {
    Take out = Silence(seconds);
    float phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        const float hz = toHz + (fromHz - toHz) * std::exp(-t / fallTime);
        phase += 2.0f * kPi * hz / kRate;
        out[i] = std::sin(phase) * envelope(t);
    }
    return out;
}

// A struck body: a tone falling in pitch under a burst of darkening noise (thuds, booms and,
// with crackle, zaps and bursts of fire).
struct Body {
    float length;
    float fromHz, toHz, fall, toneDecay;  // the tone
    float noiseFromHz, noiseToHz, noiseDecay, noiseGain;
    uint32_t seed;
    float peak;
    float crackle = 0;  // 0..1: how far the noise's level jumps at random
};
Take Struck(const Body& b) {
    Take out = FallingTone(b.length, b.fromHz, b.toHz, b.fall,
                           [&](float t) { return Strike(t, 0.003f, b.toneDecay, b.length); });
    Noise pops(b.seed + 1);
    Take noise = SweptNoise(b.length, b.noiseFromHz, b.noiseToHz, b.seed, [&](float t) {
        const float jitter = 1.0f - b.crackle + b.crackle * std::abs(pops.Next());
        return jitter * Strike(t, 0.002f, b.noiseDecay, b.length);
    });
    MixAt(out, noise, 0, b.noiseGain);
    Normalize(out, b.peak);
    return out;
}

// Something flying off: noise through a moving filter, struck (a quick whoosh) or swelled (a
// swish that comes and goes).
struct Air {
    float length;
    float fromHz, toHz;
    uint32_t seed;
    bool swelled;
    float rise, fall;  // Strike's attack and decay, or Swell's attack and release
    float peak;
};
Take Rush(const Air& a) {
    Take out = SweptNoise(a.length, a.fromHz, a.toHz, a.seed, [&](float t) {
        return a.swelled ? Swell(t, a.rise, a.fall, a.length) : Strike(t, a.rise, a.fall, a.length);
    });
    Normalize(out, a.peak);
    return out;
}

// A jingle's end: a touch of room, faded out at its length (the room's tail is cut there).
Take InTheRoom(Take out, float damping, float peak) {
    Take room = Room(out, 1.0f, damping, false);
    room.resize(out.size());
    MixAt(out, room, 0, 0.35f);
    FadeOut(out, 0.3f);
    Normalize(out, peak);
    return out;
}

}  // namespace

Take Click() {
    const float length = 0.06f;
    Take out = SweptNoise(length, 5000.0f, 2000.0f, 11u,
                          [&](float t) { return 0.5f * Strike(t, 0.0005f, 0.006f, length); });
    Take tone = Silence(length);
    for (size_t i = 0; i < tone.size(); ++i) {
        const float t = TimeOf(i);
        tone[i] = std::sin(2 * kPi * 1750.0f * t) * Strike(t, 0.001f, 0.012f, length);
    }
    MixAt(out, tone, 0, 0.7f);
    Normalize(out, 0.55f);
    return out;
}

Take Popup() {
    const float length = 0.16f;
    Take out = Silence(length);
    float phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        const float hz = 420.0f + 520.0f * std::min(1.0f, t / 0.09f);
        phase += 2 * kPi * hz / kRate;
        out[i] = (std::sin(phase) + 0.15f * std::sin(2 * phase)) * Strike(t, 0.008f, 0.05f, length);
    }
    Normalize(out, 0.5f);
    return out;
}

Take CoinChime() {
    const float length = 0.32f;
    Take out = Bell(NoteHz(88), length, 0.07f);                                   // E6
    MixAt(out, Bell(NoteHz(95), length - 0.045f, 0.09f), Samples(0.045f), 0.8f);  // B6
    Normalize(out, 0.45f);
    return out;
}

Take Alert() {
    const float length = 1.5f;
    Take out = Silence(length);
    LowPass soft(700.0f);
    float phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        const float hz = 98.0f * (1.0f + 0.01f * std::sin(2 * kPi * 4.5f * t));  // G2
        phase += 2 * kPi * hz / kRate;
        // A few odd and even partials make it brassy; the filter keeps it soft.
        float v = 0;
        for (int h = 1; h <= 6; ++h) {
            v += std::sin(phase * static_cast<float>(h)) / static_cast<float>(h);
        }
        v += 0.5f * std::sin(phase * 1.5f);  // the fifth above
        out[i] = soft.Step(v * Swell(t, 0.25f, 0.6f, length));
    }
    Normalize(out, 0.6f);
    return out;
}

Take ArrowShoot() {
    return Rush({0.16f, 6000.0f, 900.0f, 23u, false, 0.012f, 0.04f, 0.35f});
}

Take FleshHit() {
    return Struck({0.18f, 180.0f, 70.0f, 0.03f, 0.05f, 1400.0f, 300.0f, 0.02f, 0.6f, 37u, 0.5f});
}

Take LightningStrike() {
    return Struck(
        {0.45f, 900.0f, 200.0f, 0.08f, 0.09f, 7000.0f, 1500.0f, 0.12f, 4.0f, 43u, 0.45f, 0.65f});
}

Take ShurikenShoot() {
    return Rush({0.2f, 2500.0f, 8000.0f, 53u, true, 0.05f, 0.12f, 0.3f});
}

Take ZombieExplode() {
    return Struck({0.8f, 110.0f, 38.0f, 0.12f, 0.22f, 1800.0f, 150.0f, 0.18f, 0.9f, 61u, 0.6f});
}

Take FireballShoot() {
    return Rush({0.3f, 600.0f, 2200.0f, 71u, true, 0.06f, 0.2f, 0.35f});
}

Take FireballExplode() {
    return Struck(
        {0.5f, 140.0f, 55.0f, 0.06f, 0.12f, 3500.0f, 600.0f, 0.08f, 0.5f, 83u, 0.5f, 0.6f});
}

Take LevelComplete() {
    // C major: C5 E5 G5 C6, then the chord held under a high E.
    Take out = Silence(1.9f);
    const int run[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        MixAt(out, Bell(NoteHz(run[i]), 0.9f, 0.25f), Samples(0.11f * static_cast<float>(i)), 0.8f);
    }
    for (int note : {60, 64, 67, 72}) {
        MixAt(out, PadNote(NoteHz(note), 1.35f, 0.04f, 0.7f), Samples(0.44f), 0.22f);
    }
    MixAt(out, Bell(NoteHz(88), 1.3f, 0.45f), Samples(0.48f), 0.45f);
    return InTheRoom(std::move(out), 0.35f, 0.6f);
}

Take GameOver() {
    // A falling line in A minor (E4 C4 A3) and a low A held under it.
    Take out = Silence(2.3f);
    const int line[] = {64, 60, 57};
    for (int i = 0; i < 3; ++i) {
        const float length = i == 2 ? 1.4f : 0.5f;
        MixAt(out, LeadNote(NoteHz(line[i]), length), Samples(0.32f * static_cast<float>(i)), 0.6f);
    }
    MixAt(out, PadNote(NoteHz(45), 1.7f, 0.3f, 0.9f), Samples(0.5f), 0.5f);
    MixAt(out, PadNote(NoteHz(52), 1.7f, 0.3f, 0.9f), Samples(0.5f), 0.25f);
    return InTheRoom(std::move(out), 0.4f, 0.55f);
}

}  // namespace SoundSynth

namespace SoundSynth {

Take ShopHop() {
    // A light wooden tick a little higher than the click, so the hops read as a roll.
    const float length = 0.07f;
    Take out = Silence(length);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        out[i] = (std::sin(2 * kPi * 1320.0f * t) + 0.3f * std::sin(2 * kPi * 2640.0f * t)) *
                 Strike(t, 0.001f, 0.014f, length);
    }
    Normalize(out, 0.4f);
    return out;
}

Take ShopUnlock() {
    // G5 B5 D6 G6 struck quickly, then a bright held G6.
    Take out = Silence(1.1f);
    const int run[] = {79, 83, 86, 91};
    for (int i = 0; i < 4; ++i) {
        MixAt(out, Bell(NoteHz(run[i]), 0.7f, 0.18f), Samples(0.07f * static_cast<float>(i)), 0.7f);
    }
    MixAt(out, Bell(NoteHz(91), 0.8f, 0.35f), Samples(0.3f), 0.5f);
    return InTheRoom(std::move(out), 0.3f, 0.5f);
}

Take Heartbeat() {
    // Lub-dub: two soft low thumps, the second quieter.
    Take out = Silence(0.6f);
    const Take lub =
        Struck({0.22f, 90.0f, 48.0f, 0.04f, 0.07f, 400.0f, 120.0f, 0.02f, 0.15f, 97u, 1.0f});
    MixAt(out, lub, 0, 1.0f);
    MixAt(out, lub, Samples(0.2f), 0.7f);
    Normalize(out, 0.55f);
    return out;
}

Take LevelUp() {
    // A quick rising fourth and fifth over a soft whoosh: brighter than the coin, shorter than
    // the win.
    Take out = Rush({0.5f, 800.0f, 6000.0f, 101u, true, 0.15f, 0.3f, 0.15f});
    const int run[] = {72, 77, 79, 84};
    for (int i = 0; i < 4; ++i) {
        MixAt(out, Bell(NoteHz(run[i]), 0.6f, 0.16f), Samples(0.06f * static_cast<float>(i)), 0.7f);
    }
    return InTheRoom(std::move(out), 0.3f, 0.5f);
}

Take MergeDone() {
    // Three bells meeting on one chord, the new item's shimmer.
    Take out = Silence(1.0f);
    for (int i = 0; i < 3; ++i) {
        MixAt(out, Bell(NoteHz(67 + 5 * i), 0.5f, 0.1f), Samples(0.05f * static_cast<float>(i)),
              0.6f);
    }
    for (int note : {72, 76, 79}) {
        MixAt(out, Bell(NoteHz(note), 0.8f, 0.3f), Samples(0.2f), 0.45f);
    }
    return InTheRoom(std::move(out), 0.3f, 0.5f);
}

Take Purchase() {
    // A till: two coin chimes, the second higher, over a soft tick.
    Take out = Click();
    MixAt(out, Bell(NoteHz(84), 0.3f, 0.07f), Samples(0.02f), 0.7f);
    MixAt(out, Bell(NoteHz(91), 0.35f, 0.09f), Samples(0.09f), 0.7f);
    Normalize(out, 0.45f);
    return out;
}

Take BaseHit() {
    // A blow on wood: a dull knock, lower and shorter than a hit on a zombie.
    return Struck({0.22f, 130.0f, 60.0f, 0.02f, 0.06f, 900.0f, 200.0f, 0.03f, 0.5f, 103u, 0.5f});
}

Take HeroSummon() {
    // Rising air and a held bell: someone arrives.
    Take out = Rush({0.6f, 500.0f, 5000.0f, 107u, true, 0.2f, 0.3f, 0.25f});
    MixAt(out, Bell(NoteHz(76), 0.5f, 0.2f), Samples(0.18f), 0.6f);
    MixAt(out, Bell(NoteHz(83), 0.45f, 0.2f), Samples(0.24f), 0.5f);
    Normalize(out, 0.5f);
    return out;
}

Take BossDeath() {
    // A long deep boom that crackles out, with a low bell of relief at its end.
    Take out =
        Struck({1.4f, 90.0f, 30.0f, 0.2f, 0.4f, 2500.0f, 120.0f, 0.35f, 1.0f, 109u, 0.6f, 0.5f});
    MixAt(out, Bell(NoteHz(55), 1.0f, 0.4f), Samples(0.35f), 0.4f);
    Normalize(out, 0.65f);
    return out;
}

}  // namespace SoundSynth
