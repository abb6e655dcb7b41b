/*
 * Keeps one audio source per usable table entry and starts, stops and counts sounds by name.
 * OnCreate claims the static instance and runs Init, which creates the sources; until then the
 * other calls find no source to play. Effects go through play with a mute check and a repeat
 * limit, while music goes through StartMusic. The mute flags mirror the stored switches, where 0
 * means muted.
 */
#include "game/template/core/Audio_Manager.h"

#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/template/core/PlayerPrefsManager.h"

using UISystems::PlayerPrefsManager;

void Audio_Manager::OnCreate() {
    if (instance && instance != this) {
        // Two managers would each give every entry a source of its own and play every sound
        // twice; the first one serves.
        Engine::Log::Warning("[Audio] A second audio manager on \"" + Object().Name() +
                             "\" is refused; the first one plays every sound");
        Object().GetWorld().Destroy(*this);
        return;
    }
    instance = this;
    Init();
}

void Audio_Manager::OnDestroyed() {
    // A refused second manager also ends up here and must not clear the pointer to the one in
    // service.
    if (instance == this) {
        instance = nullptr;
    }
}

void Audio_Manager::Init() {
    isInitialized = true;
    for (Sound& sound : sounds) {
        // Such an entry keeps no source, which is why the playing and stopping methods check
        // Source before using it.
        if (sound.name.empty() || !sound.Clip) {
            continue;
        }
        auto& source = Object().AddComponent<Engine::AudioSource>();
        source.SetClip(sound.Clip);
        source.SetVolume(sound.volume);
        source.SetPitch(sound.pitch);
        source.SetLoop(sound.loop);
        source.SetPlayOnEnable(false);
        sound.Source = &source;
        if (sound.audioType == AudioType::Music && !audioSourceBG) {
            audioSourceBG = &source;
        }
    }
}

Sound* Audio_Manager::Find(std::string_view soundName) {
    for (Sound& sound : sounds) {
        if (sound.name == soundName) {
            return &sound;
        }
    }
    return nullptr;
}

Sound* Audio_Manager::FindMusic() {
    for (Sound& sound : sounds) {
        if (sound.audioType == AudioType::Music) {
            return &sound;
        }
    }
    return nullptr;
}

// Needs music.Source to be set; both callers check it first. A clip without length starts from the
// beginning even when a random start is asked for.
void Audio_Manager::StartMusic(Sound& music) {
    const float length = music.Clip ? music.Clip->Length() : 0.0f;
    if (playStartRandom && length > 0) {
        music.Source->PlayFrom(Engine::Random::Range(0.0f, length));
    } else {
        music.Source->Play();
    }
    Count(music.name);
}

void Audio_Manager::Count(const std::string& name) {
    auto it = counts_.find(name);
    if (it == counts_.end()) {
        counts_.emplace(name, 1);
    } else {
        ++it->second;
    }
}

void Audio_Manager::play(std::string_view soundName) {
    Sound* sound = Find(soundName);
    if (!sound || !sound->Source) {
        return;
    }
    if (sound->audioType == AudioType::Sound) {
        if (soundMute) {
            return;
        }
        const double now = Engine::Clock::UnscaledTimeExact();
        auto last = lastStarts_.find(sound->name);
        // Measured from the last start that was heard: after one at 0.00 s, a play at 0.04 is
        // dropped and one at 0.07 passes, because the dropped one did not move the time.
        if (last != lastStarts_.end() && now - last->second < kRepeatSeconds) {
            return;
        }
        // The time and the count are recorded only once the source has accepted the play, so a
        // refused one neither counts nor delays the next.
        if (!sound->Source->PlayOnce(sound->Clip)) {
            return;
        }
        if (last == lastStarts_.end()) {
            lastStarts_.emplace(sound->name, now);
        } else {
            last->second = now;
        }
        Count(sound->name);
        return;
    }
    if (!musicMute) {
        StartMusic(*sound);
    }
}

void Audio_Manager::stop(std::string_view soundName) {
    Sound* sound = Find(soundName);
    if (!sound) {
        Engine::Log::Error("Sound with name " + std::string(soundName) + " doesn't exist!");
        return;
    }
    if (sound->Source) {
        sound->Source->Stop();
    }
}

void Audio_Manager::PlayMusic() {
    Sound* music = FindMusic();
    if (!music) {
        Engine::Log::Error("Sound with music doesn't exist!");
        return;
    }
    // Leaves a running track alone, so calling this again does not restart the music, unlike play
    // with the music's name.
    if (music->Source && !music->Source->IsPlaying()) {
        StartMusic(*music);
    }
}

void Audio_Manager::StopMusic() {
    Sound* music = FindMusic();
    if (!music) {
        Engine::Log::Error("Sound with music doesn't exist!");
        return;
    }
    if (music->Source) {
        music->Source->Stop();
    }
}

void Audio_Manager::GetData() {
    // Both flags are read before the music is started or stopped to match.
    soundMute = PlayerPrefsManager::GetSoundState() == 0;
    musicMute = PlayerPrefsManager::GetMusicState() == 0;
    if (musicMute) {
        StopMusic();
    } else {
        PlayMusic();
    }
}

void Audio_Manager::SwitchStateSound(bool mute) {
    soundMute = mute;
    PlayerPrefsManager::SetSoundState(mute ? 0 : 1);
}

void Audio_Manager::SwitchStateMusic(bool mute) {
    musicMute = mute;
    PlayerPrefsManager::SetMusicState(mute ? 0 : 1);
    if (mute) {
        StopMusic();
    } else {
        PlayMusic();
    }
}

namespace {

// A fresh process's state, for tests (see Engine::ProcessReset).
const Engine::ProcessReset kReset("Audio_Manager", Engine::ProcessReset::Stage::Users, [] {
    // Clears the statics, which would otherwise outlive the manager and make the next one look
    // like a second.
    Audio_Manager::instance = nullptr;
    Audio_Manager::isInitialized = false;
});

}  // namespace
