#include "game/gameplay/data/loaders/SoundsLoader.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/io/AssetLoader.h"
#include "engine/media/AudioClip.h"

namespace Korvex {

namespace {

// The screens' sounds, the tap, the boss warning, the weapons' and projectiles' sounds, the
// exploding zombie's, and the fight's and the menus' answers (hits on the base, low health, the
// boss's fall, a hero arriving, a level-up, a merge, a purchase, the shop's random unlock).
constexpr std::string_view kPlayedSounds[] = {
    "Click",
    "Popup",
    "Level_Complete",
    "Game_Over",
    "sfx_ui_alert",
    "sfx_ui_button_resource_B",
    "sfx_eff_arrow_shoot",
    "sfx_eff_flesh_hit",
    "sfx_eff_lightning_master",
    "sfx_eff_shuriken_shoot",
    "sfx_eff_fireball_shoot",
    "sfx_eff_fireball_explode",
    "sfx_zombie_explode",
    "sfx_eff_base_hit",
    "sfx_eff_boss_death",
    "sfx_eff_hero_summon",
    "sfx_ui_heartbeat",
    "sfx_ui_level_up",
    "sfx_ui_merge",
    "sfx_ui_purchase",
    "sfx_ui_shop_hop",
    "sfx_ui_shop_unlock",
};

bool NotEmpty(const std::string& s) {
    return !s.empty();
}

// An address the asset loader takes: inside the asset folder ("sounds/click.wav").
bool InsideAssets(const std::string& address) {
    return Engine::AssetLoader::Resolve(address).has_value();
}

void ReadSound(const ContentValue& value, Sound& sound, std::string& clip) {
    ContentObject object(value);
    object.ReadChecked("name", sound.name, NotEmpty, "must not be empty",
                       ContentObject::Presence::Required);
    object.ReadRequired("audioType", sound.audioType);
    object.ReadChecked("clip", clip, InsideAssets,
                       "must be a file inside the asset folder (\"sounds/click.wav\")",
                       ContentObject::Presence::Required);
    object.ReadChecked(
        "volume", sound.volume, [](float v) { return v >= 0.0f && v <= 1.0f; },
        "must be within 0..1");
    object.ReadChecked(
        "pitch", sound.pitch, [](float v) { return v > 0.0f && v <= 3.0f; },
        "must be above 0 and at most 3");
    object.Read("loop", sound.loop);
    object.Read("playOnStart", sound.playOnStart);
    object.End();
}

void ReadSounds(const ContentValue& root, GameContent& content) {
    SoundsTable& table = content.soundsTable;
    ContentObject file(root);
    auto list = file.Required("sounds");
    file.Read("playStartRandom", table.playStartRandom);
    file.End();
    if (!list || !list->ExpectArray()) {
        return;
    }
    std::map<std::string, std::string> seen;  // name -> path of its first entry
    for (const ContentValue& element : list->Elements()) {
        Sound sound;
        std::string clip;
        ReadSound(element, sound, clip);
        if (sound.name.empty() || clip.empty()) {
            continue;
        }
        const auto [it, added] = seen.emplace(sound.name, element.Path());
        if (!added) {
            // play() takes the first entry of a name: a second one would never sound.
            element.Fault("sound \"" + sound.name + "\" is already described by " + it->second);
            continue;
        }
        sound.Clip = Engine::AudioClip::FromAsset(clip);
        table.sounds.push_back(std::move(sound));
    }
    for (std::string_view name : kPlayedSounds) {
        if (!seen.contains(std::string(name))) {
            list->Fault("no sound named \"" + std::string(name) + "\": the game plays it");
        }
    }
    const bool hasMusic = std::any_of(table.sounds.begin(), table.sounds.end(), [](const Sound& s) {
        return s.audioType == AudioType::Music;
    });
    if (!hasMusic) {
        list->Fault("no entry of type Music: the game plays its music from the first one");
    }
}

}  // namespace

std::span<const std::string_view> SoundsTheGamePlays() {
    return kPlayedSounds;
}

void LoadSoundsContent(ContentLoad& load, GameContent& content) {
    load.ReadFile("sounds.json", [&](const ContentValue& root) { ReadSounds(root, content); });
}

}  // namespace Korvex
