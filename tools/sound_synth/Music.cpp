#include "tools/sound_synth/Music.h"

#include <array>
#include <cstddef>

namespace SoundSynth {

namespace {

constexpr float kBeat = 60.0f / 75.0f;
constexpr float kBar = 4 * kBeat;
constexpr int kBars = 20;
static_assert(kBars * 4 * 60 / 75 == 64);

struct Chord {
    int bass;
    std::array<int, 4> pad;
};
// Am7, Fmaj7, Cmaj7, G6.
constexpr std::array<Chord, 4> kChords = {{
    {45, {57, 60, 64, 67}},
    {41, {53, 57, 60, 64}},
    {48, {55, 60, 64, 71}},
    {43, {55, 59, 62, 64}},
}};

struct Note {
    int note;
    float beat;  // within its bar
    float beats;
};
// Two four-bar tunes over the progression; 0 ends a bar's list.
constexpr std::array<std::array<Note, 5>, 4> kTuneA = {{
    {{{76, 0, 1.5f}, {74, 1.5f, 0.5f}, {72, 2, 1}, {76, 3, 1}, {0, 0, 0}}},
    {{{81, 0, 2}, {79, 2, 1}, {77, 3, 1}, {0, 0, 0}}},
    {{{76, 0, 1.5f}, {79, 1.5f, 0.5f}, {76, 2, 1}, {74, 3, 1}, {0, 0, 0}}},
    {{{74, 0, 2}, {71, 2, 1.5f}, {0, 0, 0}}},
}};
constexpr std::array<std::array<Note, 5>, 4> kTuneB = {{
    {{{72, 0, 1}, {76, 1, 1}, {81, 2, 2}, {0, 0, 0}}},
    {{{79, 0, 1}, {77, 1, 1}, {76, 2, 1}, {72, 3, 1}, {0, 0, 0}}},
    {{{76, 0, 2}, {79, 2, 1.5f}, {76, 3.5f, 0.5f}, {0, 0, 0}}},
    {{{74, 0, 3}, {0, 0, 0}}},
}};

// The eighth-note figure over the chord an octave up, and how hard each note is struck.
constexpr std::array<int, 8> kArpeggio = {0, 2, 1, 3, 2, 1, 3, 2};
constexpr std::array<float, 8> kArpeggioLevel = {1.0f, 0.6f, 0.8f, 0.6f, 0.9f, 0.6f, 0.75f, 0.6f};

int At(float seconds) {
    return Samples(seconds);
}

}  // namespace

Take CalmLoop() {
    Take dry = Silence(kLoopSeconds);
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& chord = kChords[static_cast<size_t>(bar % 4)];
        const int section = bar / 4;  // 0 intro, 1 moving, 2 tune A, 3 tune B, 4 thinning
        const float start = static_cast<float>(bar) * kBar;

        // The pad holds each chord into the next, so the change is a blend.
        for (int note : chord.pad) {
            MixWrapped(dry, PadNote(NoteHz(note), kBar + 0.7f, 0.7f, 1.0f), At(start), 0.13f);
        }
        // Bass on one and three; the intro and the close only on one.
        MixWrapped(dry, BassNote(NoteHz(chord.bass), 2.2f), At(start), 0.32f);
        if (section != 0 && section != 4) {
            MixWrapped(dry, BassNote(NoteHz(chord.bass), 1.6f), At(start + 2 * kBeat), 0.22f);
        }

        if (section == 0 || section == 4) {
            // A few high bells, far apart.
            MixWrapped(dry, Bell(NoteHz(chord.pad[3] + 12), 2.5f, 0.9f), At(start), 0.12f);
            MixWrapped(dry, Bell(NoteHz(chord.pad[1] + 12), 2.0f, 0.8f), At(start + 2.5f * kBeat),
                       0.09f);
        }
        if (section >= 1 && section <= 4) {
            // Section 4 keeps only the strong eighths, thinning toward the intro again.
            for (int e = 0; e < 8; ++e) {
                if (section == 4 && e % 2 == 1) {
                    continue;
                }
                const int note = chord.pad[static_cast<size_t>(kArpeggio[static_cast<size_t>(e)])];
                MixWrapped(dry, Bell(NoteHz(note + 12), 0.9f, 0.28f),
                           At(start + static_cast<float>(e) * kBeat * 0.5f),
                           0.085f * kArpeggioLevel[static_cast<size_t>(e)]);
            }
        }
        if (section == 2 || section == 3) {
            const auto& tune = section == 2 ? kTuneA : kTuneB;
            for (const Note& n : tune[static_cast<size_t>(bar % 4)]) {
                if (n.note == 0) {
                    break;
                }
                MixWrapped(dry, LeadNote(NoteHz(n.note), n.beats * kBeat + 0.15f),
                           At(start + n.beat * kBeat), 0.16f);
            }
        }
    }
    Take wet = Room(dry, 1.3f, 0.45f, true);
    for (size_t i = 0; i < dry.size(); ++i) {
        dry[i] += 0.45f * wet[i];
    }
    Normalize(dry, 0.5f);
    return dry;
}

}  // namespace SoundSynth
