/*
 * Keeps tween state in reusable slots and moves it forward frame by frame. Advance adds the
 * frame's delta to each running top-level tween and passes the result to Drive, which works out
 * round and eased progress, then writes a property or drives a sequence's children through Drive
 * again. Ending is split in two: Release marks a tween dead at once, and Flush recycles its slot,
 * held back while advancing_ is above zero because callbacks may kill and start tweens during the
 * loops. There is no locking, so calls belong on one thread.
 */
#include "engine/ui/tween/TweenStore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Clock.h"
#include "engine/core/Saturating.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rectangle.h"
#include "engine/ui/Visual.h"

namespace Engine::Ui::TweenDetail {

Store& Store::Get() {
    static Store store;
    return store;
}

uint32_t Store::Allocate(Kind kind) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.push_back(std::make_unique<Slot>());
    }
    // Slots are held by pointer, so a Slot& stays valid when a callback's new tween makes slots_
    // grow. The generation outlives the wipe to keep older handles stale, and the steps vector is
    // carried over to reuse its storage.
    Slot& s = *slots_[index];
    const uint32_t generation = s.generation;
    std::vector<Step> steps = std::move(s.steps);
    steps.clear();
    s = Slot{};
    s.generation = generation;
    s.steps = std::move(steps);
    s.alive = true;
    s.kind = kind;
    running_.push_back(index);
    return index;
}

Slot* Store::Find(uint32_t slot, uint32_t generation) {
    if (slot >= slots_.size()) {
        return nullptr;
    }
    Slot& s = *slots_[slot];
    return s.alive && s.generation == generation ? &s : nullptr;
}

double Store::Total(const Slot& s) {
    const int rounds = s.loops < 0 ? 1 : std::max(s.loops, 1);
    return static_cast<double>(s.delay) + static_cast<double>(s.duration) * rounds;
}

// Runs once the delay has passed, so changes made to the target before then are respected.
// Single-number properties use only x, and Custom keeps the start value it was given.
void Store::Capture(Slot& s) {
    if (s.kind != Kind::Value || TargetGone(s)) {
        return;
    }
    switch (s.property) {
        case Property::GroupAlpha:
            s.from.x = static_cast<CanvasGroup*>(s.object)->Alpha();
            break;
        case Property::VisualAlpha:
            s.from.x = static_cast<Visual*>(s.object)->Alpha();
            break;
        case Property::VisualColor:
            s.from = static_cast<Visual*>(s.object)->Color();
            break;
        case Property::Fill:
            s.from.x = static_cast<Image*>(s.object)->FillAmount();
            break;
        case Property::Scale:
            s.from = glm::vec4(static_cast<Transform*>(s.object)->LocalScale(), 0.0f);
            break;
        case Property::LocalPosition:
            s.from = glm::vec4(static_cast<Transform*>(s.object)->LocalPosition(), 0.0f);
            break;
        case Property::LocalY:
            s.from.x = static_cast<Transform*>(s.object)->LocalPosition().y;
            break;
        case Property::Position:
            s.from = glm::vec4(static_cast<Transform*>(s.object)->Position(), 0.0f);
            break;
        case Property::Anchored: {
            const glm::vec2 p = static_cast<Rectangle*>(s.object)->AnchoredPosition();
            s.from = glm::vec4(p, 0.0f, 0.0f);
            break;
        }
        case Property::AnchoredX:
            s.from.x = static_cast<Rectangle*>(s.object)->AnchoredPosition().x;
            break;
        case Property::AnchoredY:
            s.from.x = static_cast<Rectangle*>(s.object)->AnchoredPosition().y;
            break;
        case Property::Custom:
            break;
    }
}

void Store::ApplyValue(Slot& s, float eased) {
    // Advance checks only top-level tweens, so this guards the raw object pointer for the children
    // of a sequence.
    if (TargetGone(s)) {
        return;
    }
    // From 0.2 to 1.0 at eased 0.5 gives 0.6; an overshooting curve can take v outside that range.
    const glm::vec4 v = s.from + (s.to - s.from) * eased;
    switch (s.property) {
        case Property::GroupAlpha:
            static_cast<CanvasGroup*>(s.object)->SetAlpha(v.x);
            break;
        case Property::VisualAlpha:
            static_cast<Visual*>(s.object)->SetAlpha(v.x);
            break;
        case Property::VisualColor:
            static_cast<Visual*>(s.object)->SetColor(v);
            break;
        case Property::Fill:
            static_cast<Image*>(s.object)->SetFillAmount(v.x);
            break;
        case Property::Scale:
            static_cast<Transform*>(s.object)->SetLocalScale(glm::vec3(v));
            break;
        case Property::LocalPosition:
            static_cast<Transform*>(s.object)->SetLocalPosition(glm::vec3(v));
            break;
        // Reads the current position again each step so that x and z stay as other code or tweens
        // set them.
        case Property::LocalY: {
            auto* t = static_cast<Transform*>(s.object);
            glm::vec3 p = t->LocalPosition();
            p.y = v.x;
            t->SetLocalPosition(p);
            break;
        }
        case Property::Position:
            static_cast<Transform*>(s.object)->SetPosition(glm::vec3(v));
            break;
        case Property::Anchored:
            static_cast<Rectangle*>(s.object)->SetAnchoredPosition(glm::vec2(v));
            break;
        case Property::AnchoredX: {
            auto* r = static_cast<Rectangle*>(s.object);
            r->SetAnchoredPosition(glm::vec2(v.x, r->AnchoredPosition().y));
            break;
        }
        case Property::AnchoredY: {
            auto* r = static_cast<Rectangle*>(s.object);
            r->SetAnchoredPosition(glm::vec2(r->AnchoredPosition().x, v.x));
            break;
        }
        case Property::Custom:
            if (s.apply) {
                s.apply(v.x);
            }
            break;
    }
}

namespace {
// Lets a child's calls and done callback fire again in the new round, nested sequences included.
// started stays set, so a child keeps the start value it first captured.
void ResetRound(Store& store, uint32_t slot) {
    Slot& s = store.At(slot);
    s.doneFired = false;
    s.lastRound = 0;
    for (Step& step : s.steps) {
        step.fired = false;
        if (step.child) {
            ResetRound(store, step.child - 1);
        }
    }
}
}  // namespace

void Store::DriveChildren(uint32_t slot, double time, bool newRound) {
    if (newRound) {
        for (Step& step : At(slot).steps) {
            step.fired = false;
            if (step.child) {
                ResetRound(*this, step.child - 1);
            }
        }
    }
    // Index loop, re-reading the step: a call may add to the sequence or kill it.
    for (size_t i = 0; i < At(slot).steps.size(); ++i) {
        if (!At(slot).alive) {
            return;
        }
        Step& step = At(slot).steps[i];
        if (step.child) {
            const uint32_t child = step.child - 1;
            const double local = time - step.at;
            // A child not reached yet is left alone, or it would capture its start value too
            // early. One that has already run is driven even when local is negative, and the clamp
            // takes it back to time 0 after a restart. With at 1 and Total 2, times 0.5, 2.5 and 4
            // give a skip, 1.5 and 2.
            if (local < 0 && !At(child).started) {
                continue;
            }
            Drive(child, std::clamp(local, 0.0, Total(At(child))));
        } else if (!step.fired && time >= step.at) {
            // The flag is set first and the function copied, because the callback may add steps
            // and so move this one in memory.
            step.fired = true;
            if (step.call) {
                const std::function<void()> call = step.call;
                call();
            }
        }
    }
}

bool Store::Drive(uint32_t slot, double time) {
    Slot& s = At(slot);
    if (!s.alive) {
        return true;
    }
    s.elapsed = time;
    if (time < s.delay) {
        return false;
    }
    if (!s.started) {
        s.started = true;
        Capture(s);
    }
    const double local = time - s.delay;
    const double d = s.duration;
    const bool forever = s.loops < 0;
    const int rounds = forever ? 1 : std::max(s.loops, 1);
    int round = 0;
    double p = 1.0;
    bool finished = false;
    // Without a length there is no progress to divide out: p stays 1 and the tween finishes at
    // once, even with endless loops.
    if (d <= 0) {
        round = forever ? 0 : rounds - 1;
        finished = true;
    } else if (!forever && local >= d * rounds) {
        // With 3 rounds of 2 s and local 6, floor would give round 3 and p 0; the last round with
        // p 1 lands on the end instead. Yoyo with an even count therefore ends at its start value.
        round = rounds - 1;
        finished = true;
    } else {
        round = Engine::SaturatingCast<int>(std::floor(local / d));
        // Duration 2 and local 3.5 give round 1 and p 0.75; in Yoyo that odd round runs backwards,
        // so q is 0.25.
        p = (local - round * d) / d;
    }
    const bool newRound = round != s.lastRound;
    s.lastRound = round;
    const bool backwards = s.loopMode == LoopMode::Yoyo && round % 2 == 1;
    const float q = static_cast<float>(backwards ? 1.0 - p : p);
    switch (s.kind) {
        case Kind::Value:
            ApplyValue(s, EaseValue(s.easing, q));
            break;
        case Kind::Sequence:
            DriveChildren(slot, d * EaseValue(s.easing, q), newRound);
            break;
        case Kind::Wait:
            break;
    }
    // A callback may have killed this tween while it was applied, hence the alive check. doneFired
    // matters for finished children, which are driven at their end again while the sequence goes
    // on.
    Slot& after = At(slot);
    if (finished && after.alive && !after.doneFired) {
        after.doneFired = true;
        if (after.done) {
            // A top-level tween ends here, so its callback can be moved out; one in a
            // restarting sequence may finish again.
            const std::function<void()> done =
                after.parent == 0 ? std::move(after.done) : after.done;
            done();
        }
    }
    return finished;
}

void Store::Release(uint32_t slot) {
    Slot& s = At(slot);
    if (!s.alive) {
        return;
    }
    s.alive = false;
    for (const Step& step : s.steps) {
        if (step.child) {
            Release(step.child - 1);
        }
    }
    dead_.push_back(slot);
    if (advancing_ == 0) {
        Flush();
    }
}

void Store::Flush() {
    if (dead_.empty()) {
        return;
    }
    for (uint32_t slot : dead_) {
        Slot& s = At(slot);
        ++s.generation;
        s.life = {};
        s.apply = nullptr;
        s.done = nullptr;
        s.steps.clear();
        free_.push_back(slot);
    }
    dead_.clear();
    // Has to happen before a freed index is allocated again: a leftover entry would list the new
    // tween twice and advance it twice a frame.
    std::erase_if(running_, [this](uint32_t slot) {
        const Slot& s = At(slot);
        return !s.alive || s.parent != 0;
    });
}

void Store::Advance() {
    ++advancing_;
    // Fixed up front, so tweens that callbacks start wait for the next step. Flush does not shrink
    // the list meanwhile, as advancing_ is raised.
    const size_t n = running_.size();
    for (size_t i = 0; i < n; ++i) {
        const uint32_t slot = running_[i];
        Slot& s = At(slot);
        if (!s.alive || s.parent != 0) {
            continue;
        }
        if (TargetGone(s)) {
            Release(slot);  // silently: no done callback
            continue;
        }
        // Children have no say here: the top-level sequence's realTime picks the clock for its
        // whole timeline.
        const double dt = s.realTime ? Clock::UnscaledDeltaTime() : Clock::DeltaTime();
        if (Drive(slot, s.elapsed + dt)) {
            Release(slot);
        }
    }
    --advancing_;
    if (advancing_ == 0) {
        Flush();
        // Flush returns early when nothing died, so tweens that joined a sequence are dropped
        // here.
        std::erase_if(running_, [this](uint32_t slot) { return At(slot).parent != 0; });
    }
}

void Store::Kill(uint32_t slot, bool complete) {
    Slot& s = At(slot);
    if (!s.alive) {
        return;
    }
    // An endless tween has no end to jump to, so it is released where it stands, without its done
    // callback.
    if (complete && s.loops >= 0 && !TargetGone(s)) {
        Drive(slot, Total(s));
    }
    Release(slot);
}

int Store::KillTarget(const void* target, bool complete) {
    // Tweens without a target hold null, so a null argument would otherwise match them together.
    if (!target) {
        return 0;
    }
    int killed = 0;
    // Slots are freed after the loop, and an index loop lets done callbacks start new tweens.
    ++advancing_;
    // The size is read again each turn, so a tween that a done callback starts on the same target
    // is killed in this pass too.
    for (size_t i = 0; i < running_.size(); ++i) {
        const uint32_t slot = running_[i];
        const Slot& s = At(slot);
        if (s.alive && s.parent == 0 && s.target == target) {
            Kill(slot, complete);
            ++killed;
        }
    }
    if (--advancing_ == 0) {
        Flush();
    }
    return killed;
}

bool Store::IsTweening(const void* target) const {
    for (uint32_t slot : running_) {
        const Slot& s = *slots_[slot];
        if (s.alive && s.parent == 0 && s.target == target) {
            return true;
        }
    }
    return false;
}

// running_ can still list dead tweens and ones that joined a sequence, so its size could be too
// high.
int Store::ActiveCount() const {
    int n = 0;
    for (uint32_t slot : running_) {
        const Slot& s = *slots_[slot];
        n += s.alive && s.parent == 0 ? 1 : 0;
    }
    return n;
}

void Store::Reset() {
    for (auto& s : slots_) {
        if (s->alive) {
            s->alive = false;
            ++s->generation;
        }
        s->life = {};
        s->apply = nullptr;
        s->done = nullptr;
        s->steps.clear();
    }
    free_.clear();
    // Pushed from the highest down because Allocate takes from the back: three slots give 2, 1, 0,
    // and slot 0 is used first.
    for (uint32_t i = static_cast<uint32_t>(slots_.size()); i-- > 0;) {
        free_.push_back(i);
    }
    running_.clear();
    dead_.clear();
}

}  // namespace Engine::Ui::TweenDetail
