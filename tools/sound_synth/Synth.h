#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace SoundSynth {

inline constexpr int kRate = 44100;
inline constexpr float kPi = 3.14159265358979f;

// A mono take in samples of kRate per second, -1..1.
using Take = std::vector<float>;

// Deterministic white noise, so that every build writes the same files.
class Noise {
  public:
    explicit Noise(uint32_t seed = 0x9E3779B9u) : state_(seed ? seed : 1) {}
    float Next();

  private:
    uint32_t state_;
};

// One-pole filters: cheap, soft slopes, nothing that rings.
class LowPass {
  public:
    explicit LowPass(float cutoffHz) { SetCutoff(cutoffHz); }
    void SetCutoff(float cutoffHz);
    float Step(float x);

  private:
    float a_ = 0;
    float y_ = 0;
};
class HighPass {
  public:
    explicit HighPass(float cutoffHz) : low_(cutoffHz) {}
    float Step(float x) { return x - low_.Step(x); }

  private:
    LowPass low_;
};

float NoteHz(int midiNote);
int Samples(float seconds);
Take Silence(float seconds);

// The envelope of a struck or plucked sound: a short rise, then an exponential fall with the
// given time constant, and a short fade to zero at `length`.
float Strike(float t, float attack, float decay, float length);
// A sustained sound: rise over `attack`, hold, fall over `release` from `length - release`.
float Swell(float t, float attack, float release, float length);

// Adds `source` into `into` from sample `at` on (growing `into` when needed), times `gain`.
void MixAt(Take& into, const Take& source, int at, float gain = 1.0f);
// Adds wrapping around the end: what runs past the last sample continues at the first (loops).
void MixWrapped(Take& into, const Take& source, int at, float gain = 1.0f);
// Fades the last `seconds` out to silence.
void FadeOut(Take& take, float seconds);
// Scales so the loudest sample is `peak`.
void Normalize(Take& take, float peak);
// A gentle room, kept apart from the dry sound; `wrap` folds its tail into the start (loops).
Take Room(const Take& dry, float size, float damping, bool wrap);

// Voices.
// A soft bell: sine with a quieter octave and a faint third partial, struck.
Take Bell(float hz, float seconds, float decay);
// A warm pad note: two slightly detuned sines with a little second harmonic, swelled.
Take PadNote(float hz, float seconds, float attack, float release);
// A round bass pluck.
Take BassNote(float hz, float seconds);
// A soft flute-like lead: sine with a touch of third harmonic and slow vibrato, swelled.
Take LeadNote(float hz, float seconds);

}  // namespace SoundSynth
