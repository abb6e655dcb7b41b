/*
 * Drives a transform from a list of clips, with playing_ as the index of the running one and -1
 * for none. SetTrigger picks the clip and rewinds time_, OnFrame moves time_ on and calls the pose
 * function, and Rebind returns to the rest pose that OnCreate recorded.
 */
#include "engine/media/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Transform.h"

namespace Engine {

void Animator::AddClip(std::string trigger, float length, Pose pose, bool loop) {
    // Replaced in place, so the indices of the other clips, and playing_ with them, stay valid.
    for (Clip& clip : clips_) {
        if (clip.trigger == trigger) {
            clip.length = length;
            clip.pose = std::move(pose);
            clip.loop = loop;
            return;
        }
    }
    // Its counter exists from the start, so that playing the clip later allocates nothing.
    counts_.push_back(Count{trigger, 0});
    clips_.push_back(Clip{std::move(trigger), length, std::move(pose), loop});
}

void Animator::SetTrigger(std::string_view trigger) {
    auto count = std::find_if(counts_.begin(), counts_.end(),
                              [&](const Count& c) { return c.trigger == trigger; });
    if (count == counts_.end()) {
        counts_.push_back(Count{std::string(trigger), 1});
    } else {
        ++count->count;
    }
    for (size_t i = 0; i < clips_.size(); ++i) {
        if (clips_[i].trigger == trigger) {
            playing_ = static_cast<int>(i);
            current_ = clips_[i].trigger;
            time_ = 0;
            // Posed at once, so the clip's first pose does not wait for the next OnFrame.
            if (clips_[i].pose) {
                clips_[i].pose(GetTransform(), 0.0f);
            }
            return;
        }
    }
}

// The trigger counters are left alone; they run on across rebinds.
void Animator::Rebind() {
    playing_ = -1;
    current_.clear();
    time_ = 0;
    Transform& t = GetTransform();
    t.SetLocalPosition(restPosition_);
    t.SetLocalRotation(restRotation_);
    t.SetLocalScale(restScale_);
}

int Animator::TriggerCount(std::string_view trigger) const {
    for (const Count& c : counts_) {
        if (c.trigger == trigger) {
            return c.count;
        }
    }
    return 0;
}

// Must run before the first Rebind, which would otherwise apply the default position, rotation and
// scale.
void Animator::OnCreate() {
    const Transform& t = GetTransform();
    restPosition_ = t.LocalPosition();
    restRotation_ = t.LocalRotation();
    restScale_ = t.LocalScale();
}

void Animator::OnEnabled() {
    Rebind();
}

void Animator::OnFrame() {
    if (playing_ < 0) {
        return;
    }
    const Clip& clip = clips_[static_cast<size_t>(playing_)];
    time_ += Clock::DeltaTime() * speed_;
    // A looping clip of length 0 falls through to the one-shot path, since fmod by zero gives NaN.
    // With length 2, a time of 2.2 wraps to 0.2, so the overshoot is not lost.
    if (clip.loop && clip.length > 0) {
        time_ = std::fmod(time_, clip.length);
        if (clip.pose) {
            clip.pose(GetTransform(), time_);
        }
        return;
    }
    // Clamped so that the last call poses the clip exactly at its end, however long the frame was.
    time_ = std::min(time_, clip.length);
    if (clip.pose) {
        clip.pose(GetTransform(), time_);
    }
    if (time_ >= clip.length) {
        playing_ = -1;
    }
}

}  // namespace Engine
