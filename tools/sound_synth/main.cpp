// Writes the game's sounds and music as WAVE files:
//   lanehold_sound_tool SOUNDS_JSON OUTPUT_DIR
// The files are the clips content/sounds.json names ("sounds/click.wav"): that table is the one
// list of the game's sounds, and each clip it names is made by the recipe of its file name.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/media/WavFile.h"
#include "tools/sound_synth/Effects.h"
#include "tools/sound_synth/Music.h"

namespace {

using SoundSynth::Take;

struct Recipe {
    std::string_view file;
    Take (*make)();
};

// A file name is matched whole, case included, against the clip's name after "sounds/". A new
// sound needs a row here before the table can name it, or ReadClips refuses the table.
constexpr Recipe kRecipes[] = {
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
    {"shop_hop.wav", SoundSynth::ShopHop},
    {"shop_unlock.wav", SoundSynth::ShopUnlock},
    {"heartbeat.wav", SoundSynth::Heartbeat},
    {"level_up.wav", SoundSynth::LevelUp},
    {"merge_done.wav", SoundSynth::MergeDone},
    {"purchase.wav", SoundSynth::Purchase},
    {"base_hit.wav", SoundSynth::BaseHit},
    {"hero_summon.wav", SoundSynth::HeroSummon},
    {"boss_death.wav", SoundSynth::BossDeath},
    {"music_calm.wav", SoundSynth::CalmLoop},
};

// The pointer leads into the static table, so it stays valid for the whole run; an unknown name
// gives null.
const Recipe* FindRecipe(std::string_view file) {
    for (const Recipe& recipe : kRecipes) {
        if (recipe.file == file) {
            return &recipe;
        }
    }
    return nullptr;
}

bool Write(const std::filesystem::path& file, const Take& take) {
    Engine::WavFile wav;
    wav.sampleRate = SoundSynth::kRate;
    wav.channels = 1;
    wav.samples.reserve(take.size());
    for (float s : take) {
        // Clamping comes before the cast because a sample past 1 would not fit in 16 bits. Scaling
        // by 32767 keeps both sides equal: -1 becomes -32767.
        wav.samples.push_back(
            static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f)));
    }
    // Written aside and moved into place, so a build stopped midway leaves no half file.
    std::filesystem::path temporary = file;
    // Appends to the name without a separator, as in "click.wav.tmp", so the temporary sits in the
    // target's own directory and the rename stays on one filesystem.
    temporary += ".tmp";
    if (!wav.Write(temporary)) {
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(temporary, file, ec);
    return !ec;
}

// The clips of the table, in its order, each once; a fault names the entry and what is wrong.
bool ReadClips(const std::filesystem::path& table, std::vector<std::string>& files) {
    std::ifstream in(table, std::ios::binary);
    // With exceptions off, a syntax error yields a discarded value instead of a throw; a file that
    // cannot be opened reads as empty input and ends up the same way.
    const nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
    // The order matters: operator[] on a const object needs the key to exist, so contains is asked
    // first.
    if (root.is_discarded() || !root.is_object() || !root.contains("sounds") ||
        !root["sounds"].is_array()) {
        std::fprintf(stderr, "lanehold_sound_tool: %s: no \"sounds\" list to read\n",
                     table.c_str());
        return false;
    }
    std::set<std::string> seen;
    const nlohmann::json& sounds = root["sounds"];
    for (size_t i = 0; i < sounds.size(); ++i) {
        const nlohmann::json& entry = sounds[i];
        if (!entry.is_object() || !entry.contains("clip") || !entry["clip"].is_string()) {
            std::fprintf(stderr, "lanehold_sound_tool: %s: sounds[%zu] has no \"clip\" text\n",
                         table.c_str(), i);
            return false;
        }
        const std::string clip = entry["clip"].get<std::string>();
        constexpr std::string_view kFolder = "sounds/";
        // "sounds/click.wav" becomes "click.wav"; a clip outside that folder becomes empty and is
        // refused below.
        const std::string file = clip.starts_with(kFolder) ? clip.substr(kFolder.size()) : "";
        // Refusing a further slash keeps output directly inside the output directory, and the
        // recipe check here is what lets main call FindRecipe without testing for null.
        if (file.empty() || file.find('/') != std::string::npos || !FindRecipe(file)) {
            std::fprintf(stderr,
                         "lanehold_sound_tool: %s: sounds[%zu].clip \"%s\": no recipe makes it "
                         "(tools/sound_synth/main.cpp knows sounds/<file>.wav for its recipes)\n",
                         table.c_str(), i, clip.c_str());
            return false;
        }
        // Several entries may share a clip; the first one decides its place and the sound is made
        // once.
        if (seen.insert(file).second) {
            files.push_back(file);
        }
    }
    return true;
}

}  // namespace

// Exits with 2 for wrong arguments or a bad table and 1 when output fails. The table is checked in
// full before the directory is created, so a faulty one writes nothing.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: lanehold_sound_tool SOUNDS_JSON OUTPUT_DIR\n");
        return 2;
    }
    std::vector<std::string> files;
    if (!ReadClips(argv[1], files)) {
        return 2;
    }
    const std::filesystem::path dir = argv[2];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // The error code is tested, not the return value, which is also false when the directory
    // already exists.
    if (ec) {
        std::fprintf(stderr, "lanehold_sound_tool: cannot make %s: %s\n", dir.c_str(),
                     ec.message().c_str());
        return 1;
    }
    for (const std::string& file : files) {
        // The first failure ends the run; clips already moved into place stay there.
        if (!Write(dir / file, FindRecipe(file)->make())) {
            std::fprintf(stderr, "lanehold_sound_tool: cannot write %s\n", (dir / file).c_str());
            return 1;
        }
    }
    return 0;
}
