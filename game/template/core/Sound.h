#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"
#include "game/template/core/AudioType.h"

// One entry of the authored sound table (content/sounds.json). The audio manager gives each
// entry an audio source of its own at start-up.
struct Sound {
    std::string name;
    AudioType audioType = AudioType::Sound;
    Engine::AudioClipRef Clip;
    Engine::Ref<Engine::AudioSource> Source;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnStart = false;
};
