// Writes the game's sounds and music as WAVE files: lanehold_sound_tool OUTPUT_DIR.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/media/WavFile.h"
#include "tools/sound_synth/Effects.h"
#include "tools/sound_synth/Music.h"

namespace {

using SoundSynth::Take;

struct Output {
    const char* file;
    Take (*make)();
};

// The files content/sounds.json names (CMakeLists.txt lists them too).
constexpr Output kOutputs[] = {
    {"click.wav", SoundSynth::Click},
    {"popup.wav", SoundSynth::Popup},
    {"coin.wav", SoundSynth::CoinChime},
    {"alert.wav", SoundSynth::Alert},
    {"arrow_shoot.wav", SoundSynth::ArrowShoot},
    {"flesh_hit.wav", SoundSynth::FleshHit},
    {"lightning.wav", SoundSynth::LightningStrike},
    {"shuriken_shoot.wav", SoundSynth::ShurikenShoot},
    {"zombie_explode.wav", SoundSynth::ZombieExplode},
    {"fireball_shoot.wav", SoundSynth::FireballShoot},
    {"fireball_explode.wav", SoundSynth::FireballExplode},
    {"level_complete.wav", SoundSynth::LevelComplete},
    {"game_over.wav", SoundSynth::GameOver},
    {"music_calm.wav", SoundSynth::CalmLoop},
};

bool Write(const std::filesystem::path& file, const Take& take) {
    Engine::WavFile wav;
    wav.sampleRate = SoundSynth::kRate;
    wav.channels = 1;
    wav.samples.reserve(take.size());
    for (float s : take) {
        wav.samples.push_back(
            static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f)));
    }
    // Written aside and moved into place, so a build stopped midway leaves no half file.
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    if (!wav.Write(temporary)) {
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(temporary, file, ec);
    return !ec;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: lanehold_sound_tool OUTPUT_DIR\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "lanehold_sound_tool: cannot make %s: %s\n", dir.c_str(),
                     ec.message().c_str());
        return 1;
    }
    for (const Output& output : kOutputs) {
        if (!Write(dir / output.file, output.make())) {
            std::fprintf(stderr, "lanehold_sound_tool: cannot write %s\n",
                         (dir / output.file).c_str());
            return 1;
        }
    }
    return 0;
}
