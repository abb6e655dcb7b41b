/*
 * Builds sounds out of plain float buffers at kRate samples a second. Silence allocates a take, an
 * envelope (Strike or Swell) gives the loudness at a time in seconds, and a voice multiplies it
 * into sines to return a finished note. Callers lay such notes into a longer take with MixAt or
 * MixWrapped, may add the layer Room returns, and scale with Normalize last, because overlapping
 * notes can add up past 1. Noise and LowPass objects carry their own state from sample to sample,
 * so a fresh object starts the same way again.
 */
#include "tools/sound_synth/Synth.h"

#include <algorithm>
#include <cmath>

namespace SoundSynth {

// An xorshift step turns a nonzero state into another nonzero one, but zero would stay zero
// forever; hence the constructor swaps a zero seed for 1. The division maps the 32 bits onto
// -1..1.
float Noise::Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
}

void LowPass::SetCutoff(float cutoffHz) {
    // The share of the gap to the input that one Step closes: 1800 Hz gives 1 - exp(-0.256), about
    // 0.23. y_ is left alone, so the cutoff can move mid-sound without a jump.
    a_ = 1.0f - std::exp(-2.0f * kPi * cutoffHz / static_cast<float>(kRate));
}

float LowPass::Step(float x) {
    y_ += a_ * (x - y_);
    return y_;
}

float NoteHz(int midiNote) {
    // Note 69 is 440 Hz and 12 notes double it: 57 gives 220, 81 gives 880.
    return 440.0f * std::pow(2.0f, static_cast<float>(midiNote - 69) / 12.0f);
}

int Samples(float seconds) {
    return static_cast<int>(std::lround(seconds * static_cast<float>(kRate)));
}

Take Silence(float seconds) {
    return Take(static_cast<size_t>(std::max(0, Samples(seconds))), 0.0f);
}

float Strike(float t, float attack, float decay, float length) {
    if (t < 0 || t >= length) {
        return 0;
    }
    const float rise = attack > 0 ? std::min(1.0f, t / attack) : 1.0f;
    // The fall counts from the end of the attack, so the peak is 1 there and about 0.37 one
    // `decay` later. `decay` must be above zero.
    const float fall = std::exp(-std::max(0.0f, t - attack) / decay);
    const float fade = std::min(1.0f, (length - t) / 0.01f);
    return rise * fall * fade;
}

float Swell(float t, float attack, float release, float length) {
    if (t < 0 || t >= length) {
        return 0;
    }
    float v = 1.0f;
    if (attack > 0 && t < attack) {
        // A sine-shaped rise has no corner to click on.
        v = 0.5f - 0.5f * std::cos(kPi * t / attack);
    }
    const float untilEnd = length - t;
    if (release > 0 && untilEnd < release) {
        // Multiplied in rather than assigned, so a note whose rise and release overlap still has
        // no step in it.
        v *= 0.5f - 0.5f * std::cos(kPi * untilEnd / release);
    }
    return v;
}

void MixAt(Take& into, const Take& source, int at, float gain) {
    if (at < 0) {
        return;
    }
    const size_t end = static_cast<size_t>(at) + source.size();
    if (into.size() < end) {
        into.resize(end, 0.0f);
    }
    for (size_t i = 0; i < source.size(); ++i) {
        into[static_cast<size_t>(at) + i] += source[i] * gain;
    }
}

void MixWrapped(Take& into, const Take& source, int at, float gain) {
    if (into.empty()) {
        return;
    }
    const size_t n = into.size();
    for (size_t i = 0; i < source.size(); ++i) {
        // A source longer than the loop goes round again and adds onto itself. `at` must not be
        // negative: the cast to size_t comes before the modulo.
        into[(static_cast<size_t>(at) + i) % n] += source[i] * gain;
    }
}

void FadeOut(Take& take, float seconds) {
    const size_t n = std::min(take.size(), static_cast<size_t>(std::max(1, Samples(seconds))));
    for (size_t i = 0; i < n; ++i) {
        // Counts back from the last sample, which becomes exactly 0; with n = 4 the factors from
        // the end are 0, 0.25, 0.5, 0.75.
        take[take.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
    }
}

void Normalize(Take& take, float peak) {
    float loudest = 0;
    for (float s : take) {
        loudest = std::max(loudest, std::abs(s));
    }
    if (loudest <= 0) {
        return;
    }
    const float k = peak / loudest;
    for (float& s : take) {
        s *= k;
    }
}

Take Room(const Take& dry, float size, float damping, bool wrap) {
    // A small Schroeder room: four damped combs in parallel, two all-passes in series.
    const int combLengths[] = {1557, 1617, 1491, 1422};
    const int allPassLengths[] = {225, 556};
    const size_t n = dry.size();
    const size_t tail = wrap ? 0 : static_cast<size_t>(Samples(2.5f));
    // A loop runs through twice so the tail of its end is already in its start.
    const int passes = wrap ? 2 : 1;
    Take wet(n + tail, 0.0f);
    std::vector<std::vector<float>> combs;
    std::vector<float> combLow(4, 0.0f);
    for (int length : combLengths) {
        // `size` stretches only the combs: 1557 at 1.3 becomes 2024 samples, about 46 ms. It must
        // leave each line at least one sample, or the modulo below divides by zero.
        combs.emplace_back(static_cast<size_t>(length * size), 0.0f);
    }
    std::vector<std::vector<float>> allPasses;
    for (int length : allPassLengths) {
        allPasses.emplace_back(static_cast<size_t>(length), 0.0f);
    }
    std::vector<size_t> combAt(4, 0), allPassAt(2, 0);
    for (int pass = 0; pass < passes; ++pass) {
        for (size_t i = 0; i < n + tail; ++i) {
            const float x = i < n ? dry[i] * 0.25f : 0.0f;
            float sum = 0;
            for (size_t c = 0; c < combs.size(); ++c) {
                std::vector<float>& line = combs[c];
                const float out = line[combAt[c]];
                combLow[c] = out * (1.0f - damping) + combLow[c] * damping;
                // What is fed back has passed a one-pole low-pass, so highs die sooner than lows,
                // and the 0.80 makes each trip round the line quieter.
                line[combAt[c]] = x + combLow[c] * 0.80f;
                combAt[c] = (combAt[c] + 1) % line.size();
                sum += out;
            }
            for (size_t a = 0; a < allPasses.size(); ++a) {
                std::vector<float>& line = allPasses[a];
                const float delayed = line[allPassAt[a]];
                const float out = delayed - 0.5f * sum;
                line[allPassAt[a]] = sum + 0.5f * delayed;
                allPassAt[a] = (allPassAt[a] + 1) % line.size();
                sum = out;
            }
            // When wrapping, the first pass only fills the delay lines; its output is dropped and
            // the second pass starts with them ringing.
            if (pass == passes - 1) {
                wet[i] = sum;
            }
        }
    }
    return wet;
}

Take Bell(float hz, float seconds, float decay) {
    Take out = Silence(seconds);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float env = Strike(t, 0.004f, decay, seconds);
        const float w = 2.0f * kPi * hz * t;
        out[i] = env * (std::sin(w) + 0.25f * std::sin(2.0f * w) * std::exp(-t / (decay * 0.4f)) +
                        0.08f * std::sin(3.01f * w) * std::exp(-t / (decay * 0.25f)));
    }
    return out;
}

Take PadNote(float hz, float seconds, float attack, float release) {
    Take out = Silence(seconds);
    LowPass warm(1800.0f);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float env = Swell(t, attack, release, seconds);
        const float w = 2.0f * kPi * hz * t;
        // At 220 Hz the two sines run at 220.55 and 219.45, so they beat about once a second.
        const float v = std::sin(w * 1.0025f) + std::sin(w * 0.9975f) + 0.2f * std::sin(2.0f * w);
        out[i] = warm.Step(env * v * 0.5f);
    }
    return out;
}

Take BassNote(float hz, float seconds) {
    Take out = Silence(seconds);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float env = Strike(t, 0.015f, 0.9f, seconds);
        const float w = 2.0f * kPi * hz * t;
        out[i] = env * (std::sin(w) + 0.3f * std::sin(2.0f * w) * std::exp(-t / 0.3f));
    }
    return out;
}

Take LeadNote(float hz, float seconds) {
    Take out = Silence(seconds);
    float phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float env = Swell(t, 0.08f, std::min(0.35f, seconds * 0.5f), seconds);
        // The vibrato comes in slowly, as a player's would.
        const float vibrato = 1.0f + 0.004f * std::min(1.0f, t / 0.6f) * std::sin(2 * kPi * 5 * t);
        // Phase is summed step by step because the pitch moves; computing it as hz * t with a
        // varying hz would bend the pitch far more than the vibrato asks.
        phase += 2.0f * kPi * hz * vibrato / kRate;
        out[i] = env * (std::sin(phase) + 0.12f * std::sin(3.0f * phase));
    }
    return out;
}

}  // namespace SoundSynth
