/*
 * Plays the queued audio commands on SDL_mixer channels. Open sets up the device, and each Update
 * retires finished voices, carries out the commands and then refreshes the volumes. voices_[c]
 * describes mixer channel c, and a source of 0 marks it free. Loaded clips belong to chunks_ until
 * the destructor; a voice owns only its slice, which points into a clip's samples and must be
 * freed before that clip.
 */
#include "engine/backend/sdl/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/Log.h"
#include "engine/core/Saturating.h"
#include "engine/io/DataPaths.h"
#include "engine/media/AudioCommand.h"
#include "engine/media/AudioSource.h"

namespace Engine::SdlDetail {

namespace {

constexpr int kChannels = 32;

// A machine without a sound card or sound server: asking the audio libraries anyway only makes
// them print their own errors. A chosen SDL audio driver is always tried.
bool NoAudioHere(std::string& why) {
    if (SDL_getenv("SDL_AUDIODRIVER") || SDL_getenv("PULSE_SERVER")) {
        return false;
    }
    // With an error code the lookups do not throw; a path that cannot be examined counts as
    // absent.
    std::error_code ec;
    if (std::filesystem::exists("/dev/snd", ec)) {
        return false;
    }
    if (const char* runtime = SDL_getenv("XDG_RUNTIME_DIR")) {
        const std::filesystem::path dir(runtime);
        if (std::filesystem::exists(dir / "pulse" / "native", ec) ||
            std::filesystem::exists(dir / "pipewire-0", ec)) {
            return false;
        }
    }
    why = "no sound card (/dev/snd) and no sound server";
    return true;
}

}  // namespace

// Each failure returns null with the reason in `why`, after undoing the steps that had succeeded.
std::unique_ptr<AudioMixer> AudioMixer::Open(std::string& why) {
    if (NoAudioHere(why)) {
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot reach it.
    std::unique_ptr<AudioMixer> mixer(new AudioMixer());
    Uint16 format = 0;
    int channels = 2;
    // Takes the format the device was opened with, which Load and Update use to turn bytes into
    // time and back. 16-bit stereo gives 2 * 16 / 8 = 4 bytes per frame. The floor of 1 keeps the
    // divisor in Load from being zero if the query fails.
    Mix_QuerySpec(&mixer->frequency_, &format, &channels);
    mixer->bytesPerFrame_ = std::max(1, channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8));
    Mix_AllocateChannels(kChannels);
    mixer->voices_.resize(kChannels);
    mixer->uses_.reserve(kChannels);
    return mixer;
}

// The order matters: playback stops first, then Halt frees the slices, then the clips they point
// into go, and the device closes last.
AudioMixer::~AudioMixer() {
    Mix_HaltChannel(-1);
    for (int c = 0; c < static_cast<int>(voices_.size()); ++c) {
        Halt(c);
    }
    for (auto& [name, chunk] : chunks_) {
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* AudioMixer::Load(AudioClip& clip) {
    // Successes and failures are both remembered by name, so the disk is tried once per name and a
    // bad clip warns once.
    auto it = chunks_.find(clip.Name());
    if (it != chunks_.end()) {
        return it->second;
    }
    if (failed_.count(clip.Name())) {
        return nullptr;
    }
    const std::filesystem::path p(clip.Name());
    // Only a relative name without any ".." part is accepted; even "a/../b.wav" is refused.
    bool safe = !clip.Name().empty() && !p.is_absolute();
    for (const auto& part : p) {
        safe = safe && part != "..";
    }
    Mix_Chunk* chunk = nullptr;
    if (safe) {
        chunk = Mix_LoadWAV((DataPaths::AssetDir() / p).c_str());
    }
    if (!chunk) {
        failed_.insert(clip.Name());
        Log::Warning("[Audio] cannot load the clip \"" + clip.Name() +
                     "\": " + (safe ? Mix_GetError() : "not inside the asset folder"));
        return nullptr;
    }
    // Bytes divided by bytes per second: at 44100 Hz and 4 bytes per frame, 352800 bytes last 2
    // seconds.
    clip.SetLength(static_cast<float>(chunk->alen) /
                   static_cast<float>(frequency_ * bytesPerFrame_));
    chunks_.emplace(clip.Name(), chunk);
    return chunk;
}

// Stops the channel before freeing the slice it may be reading, then resets the voice, which marks
// the channel free.
void AudioMixer::Halt(int channel) {
    Voice& v = voices_[static_cast<size_t>(channel)];
    if (v.use.source != 0) {
        Mix_HaltChannel(channel);
    }
    if (v.slice) {
        Mix_FreeChunk(v.slice);  // the slice does not own the clip's samples
    }
    v = Voice{};
}

// Returns a channel ready for a new voice, halting the one-shot that held it if need be, or -1
// when ChooseChannel finds none. uses_ is filled in channel order, so the index chosen is the
// channel number.
int AudioMixer::TakeChannel() {
    uses_.clear();
    for (const Voice& v : voices_) {
        uses_.push_back(v.use);
    }
    const int channel = ChooseChannel(uses_);
    if (channel >= 0 && voices_[static_cast<size_t>(channel)].use.source != 0) {
        Halt(channel);
    }
    return channel;
}

// Finished voices go first, so their channels are available to this frame's commands. Volumes come
// last, so voices started here get theirs in the same call.
void AudioMixer::Update() {
    // Voices that have finished free their channels; a looping clip that started late goes on
    // from its beginning.
    for (int c = 0; c < static_cast<int>(voices_.size()); ++c) {
        Voice& v = voices_[static_cast<size_t>(c)];
        if (v.use.source == 0 || Mix_Playing(c)) {
            continue;
        }
        // The late-started part has ended: free it and loop the whole clip on the same channel.
        // Clearing loopAfter makes this happen once. If the source is gone or the play fails,
        // control falls through to Halt.
        if (v.loopAfter && AudioSource::Find(v.use.source)) {
            Mix_Chunk* whole = v.loopAfter;
            Mix_FreeChunk(v.slice);
            v.slice = nullptr;
            v.loopAfter = nullptr;
            if (Mix_PlayChannel(c, whole, -1) >= 0) {
                continue;
            }
        }
        Halt(c);
    }
    AudioCommandQueue::Drain([this](AudioCommand& cmd) {
        // Stop ends every voice of the source. Start ends only its continuing voice, so one-shots
        // ring on, and StartOnce ends nothing.
        if (cmd.kind == AudioCommand::Kind::Stop || cmd.kind == AudioCommand::Kind::Start) {
            for (int c = 0; c < static_cast<int>(voices_.size()); ++c) {
                const Voice& v = voices_[static_cast<size_t>(c)];
                if (v.use.source == cmd.source &&
                    (cmd.kind == AudioCommand::Kind::Stop || !v.use.once)) {
                    Halt(c);
                }
            }
            if (cmd.kind == AudioCommand::Kind::Stop) {
                return;
            }
        }
        if (!cmd.clip) {
            return;
        }
        Mix_Chunk* chunk = Load(*cmd.clip);
        const int channel = chunk ? TakeChannel() : -1;
        // The clip did not load or no channel could be taken; the command is dropped.
        if (channel < 0) {
            return;
        }
        Voice& v = voices_[static_cast<size_t>(channel)];
        v.use.source = cmd.source;
        v.use.once = cmd.kind == AudioCommand::Kind::StartOnce;
        v.use.started = ++started_;
        // A one-shot keeps its own volume as a factor on the source's; a continuing voice follows
        // the source alone.
        v.scale = v.use.once ? cmd.volume : 1.0f;
        Mix_Chunk* play = chunk;
        bool loop = cmd.loop;
        if (cmd.offset > 0) {
            // Counts whole frames before multiplying by the frame size, so playback does not begin
            // in the middle of a sample: 0.5 s at 44100 Hz is 22050 frames, or 88200 bytes at 4
            // bytes each.
            const Uint32 skip = Engine::SaturatingMultiply(
                Engine::SaturatingCast<Uint32>(cmd.offset * static_cast<float>(frequency_)),
                static_cast<Uint32>(bytesPerFrame_));
            if (skip < chunk->alen) {
                v.slice = Mix_QuickLoad_RAW(chunk->abuf + skip, chunk->alen - skip);
                if (v.slice) {
                    play = v.slice;
                    // The rest of the clip once, then the whole clip looping.
                    v.loopAfter = loop ? chunk : nullptr;
                    loop = false;
                }
            }
        }
        // Muted until the last loop of this call sets the real volume, so the sound does not start
        // at the level the channel had before.
        Mix_Volume(channel, 0);
        if (Mix_PlayChannel(channel, play, loop ? -1 : 0) < 0) {
            Halt(channel);
        }
    });
    // Every voice follows its source's volume; a voice whose source is gone is stopped.
    for (int c = 0; c < static_cast<int>(voices_.size()); ++c) {
        const Voice& v = voices_[static_cast<size_t>(c)];
        if (v.use.source == 0) {
            continue;
        }
        // Looked up by id every frame, so no pointer to a source is kept that could outlive it.
        const AudioSource* s = AudioSource::Find(v.use.source);
        if (!s) {
            Halt(c);
            continue;
        }
        const float volume = std::clamp(s->EffectiveVolume() * v.scale, 0.0f, 1.0f);
        // MIX_MAX_VOLUME is 128, so a volume of 0.5 becomes 64.
        Mix_Volume(c, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    }
}

}  // namespace Engine::SdlDetail
