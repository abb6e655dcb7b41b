/*
 * Tracks what each source is playing by its own clock and tells the mixer about it through
 * AudioCommandQueue. A main play uses playing_ and time_, while overlapping one-shots each hold a
 * slot of onceLeft_ with their seconds left. AdvanceAll moves both on for the sources in the
 * registry, and a clip that runs out there pushes no Stop.
 */
#include "engine/media/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/media/AudioCommand.h"

namespace Engine {

namespace {
// Plain pointers that own nothing: the constructor adds a source and the destructor must take it
// out.
std::vector<AudioSource*>& Registry() {
    static std::vector<AudioSource*> sources = [] {
        std::vector<AudioSource*> v;
        v.reserve(64);
        return v;
    }();
    return sources;
}
uint64_t NextId() {
    static uint64_t next = 0;
    // Ids start at 1, so 0, the default in AudioCommand, matches no source.
    return ++next;
}
}  // namespace

AudioSource::AudioSource() : id_(NextId()) {
    Registry().push_back(this);
}

AudioSource::~AudioSource() {
    std::erase(Registry(), this);
    if (IsPlaying()) {
        // Commands carry the id and not a pointer, so this one can be handled after the source is
        // gone.
        AudioCommandQueue::Push({AudioCommand::Kind::Stop, id_});
    }
}

AudioSource* AudioSource::Find(uint64_t id) {
    for (AudioSource* s : Registry()) {
        if (s->id_ == id) {
            return s;
        }
    }
    return nullptr;
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::PlayFrom(float seconds) {
    if (!clip_) {
        return;
    }
    float offset = std::max(0.0f, seconds);
    if (clip_->Length() > 0 && offset >= clip_->Length()) {
        // With a 3 second clip, a start at 7 becomes 1 when looping; otherwise it becomes 3, and
        // the play ends once Advance starts counting.
        offset = loop_ ? std::fmod(offset, clip_->Length()) : clip_->Length();
    }
    time_ = offset;
    playing_ = true;
    startedThisFrame_ = true;
    AudioCommandQueue::Push(
        {AudioCommand::Kind::Start, id_, clip_, EffectiveVolume(), pitch_, offset, loop_});
}

bool AudioSource::PlayOnce(const AudioClipRef& clip, float volumeScale) {
    if (!clip) {
        return false;
    }
    float* slot = nullptr;
    // A slot is free at 0 or less. When the first maxOverlaps_ slots are taken the play is
    // refused, and no running one is cut off.
    for (int i = 0; i < maxOverlaps_ && !slot; ++i) {
        if (onceLeft_[static_cast<size_t>(i)] <= 0) {
            slot = &onceLeft_[static_cast<size_t>(i)];
        }
    }
    if (!slot) {
        return false;
    }
    // A clip of unknown length counts as over after one frame.
    *slot = clip->Length() > 0 ? clip->Length() / pitch_ : 1e-6f;
    // The slot was given the time as heard: a 3 second clip at pitch 1.5 holds it for 2 seconds.
    AudioCommandQueue::Push({AudioCommand::Kind::StartOnce, id_, clip,
                             std::clamp(volumeScale, 0.0f, 1.0f), pitch_, 0, false});
    return true;
}

void AudioSource::SetMaxOverlaps(int plays) {
    maxOverlaps_ = std::clamp(plays, 1, kMaxOverlapsLimit);
}

int AudioSource::Overlaps() const {
    int n = 0;
    // Looks at the whole array, so plays begun before the limit was lowered still count.
    for (float left : onceLeft_) {
        n += left > 0 ? 1 : 0;
    }
    return n;
}

void AudioSource::Stop() {
    if (IsPlaying()) {
        AudioCommandQueue::Push({AudioCommand::Kind::Stop, id_});
    }
    playing_ = false;
    onceLeft_.fill(0);
    time_ = 0;
}

void AudioSource::Advance(float dt) {
    for (float& left : onceLeft_) {
        left = std::max(0.0f, left - dt);
    }
    if (!playing_) {
        return;
    }
    const float length = clip_ ? clip_->Length() : 0;
    if (startedThisFrame_) {
        // A play started this frame has not sounded yet.
        startedThisFrame_ = false;
        // Length 2, pitch 2 and steps of 0.5: the first call returns here with time_ at 0, the
        // second reaches 1, the third reaches 2 and ends the play. A clip of unknown length goes
        // on to the check below instead.
        if (length > 0) {
            return;
        }
    }
    if (length <= 0) {
        // Unknown length: a looping clip plays on, another counts as over.
        playing_ = loop_;
        return;
    }
    time_ += dt * pitch_;
    if (time_ >= length) {
        if (loop_) {
            // Keeps the overshoot, so a loop does not drift from frame to frame.
            time_ = std::fmod(time_, length);
        } else {
            time_ = 0;
            playing_ = false;
        }
    }
}

void AudioSource::AdvanceAll(float dt) {
    for (AudioSource* s : Registry()) {
        s->Advance(dt);
    }
}

void AudioSource::OnEnabled() {
    if (playOnEnable_) {
        Play();
    }
}

void AudioSource::OnDisabled() {
    Stop();
}

}  // namespace Engine
