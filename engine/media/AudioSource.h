#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/media/AudioClip.h"

namespace Engine {

// Plays audio clips from its object. The state (playing, position in the clip) is kept here
// and advanced on real time, so it is the same with or without sound output; the backend mixes
// what it is told to (see AudioCommand.h) at the source's current volume.
class AudioSource : public Component {
  public:
    AudioSource();
    ~AudioSource() override;

    uint64_t Id() const { return id_; }
    const AudioClipRef& Clip() const { return clip_; }
    void SetClip(AudioClipRef clip) { clip_ = std::move(clip); }
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch) { pitch_ = pitch > 0.01f ? pitch : 0.01f; }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool Mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    bool PlayOnEnable() const { return playOnEnable_; }
    void SetPlayOnEnable(bool play) { playOnEnable_ = play; }
    // The volume the mixer uses: 0 when muted.
    float EffectiveVolume() const { return mute_ ? 0.0f : volume_; }

    // (Re)starts the clip from its beginning, or from `seconds` into it.
    void Play() { PlayFrom(0); }
    void PlayFrom(float seconds);
    // Plays `clip` once on top of whatever plays (overlapping plays are allowed), at
    // `volumeScale` times the volume. Does not change the source's clip. While MaxOverlaps()
    // plays of this source still sound, a further one is dropped and false returned: a burst of
    // the same hit adds nothing the ear hears, and it would take the mixer's voices from the
    // other sounds.
    bool PlayOnce(const AudioClipRef& clip, float volumeScale = 1.0f);
    static constexpr int kMaxOverlapsLimit = 8;
    static constexpr int kDefaultMaxOverlaps = 4;
    int MaxOverlaps() const { return maxOverlaps_; }
    // Kept within 1..kMaxOverlapsLimit.
    void SetMaxOverlaps(int plays);
    // PlayOnce plays that still sound.
    int Overlaps() const;
    // Stops the clip and every overlapping play.
    void Stop();
    bool IsPlaying() const { return playing_ || Overlaps() > 0; }
    // Seconds into the clip.
    float Time() const { return time_; }

    // Advances the playback state by `dt` real seconds.
    void Advance(float dt);
    static void AdvanceAll(float dt);
    // Every live source (the mixer reads their volumes).
    static AudioSource* Find(uint64_t id);

  protected:
    void OnEnabled() override;
    void OnDisabled() override;

  private:
    uint64_t id_;
    AudioClipRef clip_;
    float volume_ = 1;
    float pitch_ = 1;
    float time_ = 0;
    // Real seconds each overlapping play still lasts (0: a free slot).
    std::array<float, kMaxOverlapsLimit> onceLeft_{};
    int maxOverlaps_ = kDefaultMaxOverlaps;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnEnable_ = false;
    bool playing_ = false;
    bool startedThisFrame_ = false;
};

}  // namespace Engine
