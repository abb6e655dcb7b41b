#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/backend/sdl/ChannelChoice.h"
#include "engine/media/AudioClip.h"

struct Mix_Chunk;

namespace Engine::SdlDetail {

// Sound output through SDL_mixer: plays what the audio sources asked for this frame, keeps each
// voice at its source's current volume and lets voices of sources that are gone fall silent.
// Clips are loaded from the asset folder by their names; a clip that does not load stays
// silent (logged once). The pitch is not applied. With every channel busy a new voice takes the
// channel of the oldest one-shot voice (ChooseChannel), so effects never run out of channels and
// never take the music's.
class AudioMixer {
  public:
    // Opens the audio device; none (with the reason) when there is no device.
    static std::unique_ptr<AudioMixer> Open(std::string& why);
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // Once a frame (step 10).
    void Update();

  private:
    AudioMixer() = default;
    struct Voice {
        ChannelUse use;
        float scale = 1;
        Mix_Chunk* slice = nullptr;      // a part of a loaded clip, for plays that start late
        Mix_Chunk* loopAfter = nullptr;  // a looping clip started late: the whole clip next
    };
    Mix_Chunk* Load(AudioClip& clip);
    void Halt(int channel);
    int TakeChannel();

    std::vector<Voice> voices_;
    std::vector<ChannelUse> uses_;  // reused by TakeChannel
    uint64_t started_ = 0;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    std::unordered_set<std::string> failed_;
    int frequency_ = 44100;
    int bytesPerFrame_ = 4;
};

}  // namespace Engine::SdlDetail
