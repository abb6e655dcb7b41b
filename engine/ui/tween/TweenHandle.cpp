/*
 * Resolves a caller's slot and generation to live tween state and edits that state in place, so a
 * handle left over from an ended tween changes nothing. The setters write fields that the Store
 * reads on its next step. Sequence building appends steps to the owner slot's timeline, tracking
 * its length in duration and the newest step's start in lastStepAt. Delay and loops have to be set
 * before a tween is placed, because its length is added to the timeline at that moment.
 */
#include "engine/ui/tween/TweenHandle.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/tween/TweenStore.h"

namespace Engine::Ui {

using TweenDetail::Kind;
using TweenDetail::Slot;
using TweenDetail::Step;
using TweenDetail::Store;

namespace {
// Slots begin at generation 1, so a default-made handle (0, 0) finds nothing even while slot 0 is
// in use.
Slot* Lookup(uint32_t slot, uint32_t generation) {
    return Store::Get().Find(slot, generation);
}
}  // namespace

bool TweenHandle::IsActive() const {
    return Lookup(slot_, generation_) != nullptr;
}

float TweenHandle::Duration() const {
    const Slot* s = Lookup(slot_, generation_);
    return s ? static_cast<float>(Store::Total(*s) - s->delay) : 0.0f;
}

float TweenHandle::Elapsed() const {
    const Slot* s = Lookup(slot_, generation_);
    return s ? static_cast<float>(s->elapsed) : 0.0f;
}

TweenHandle& TweenHandle::SetEase(Easing easing) {
    if (Slot* s = Lookup(slot_, generation_)) {
        s->easing = easing;
    }
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (Slot* s = Lookup(slot_, generation_)) {
        s->delay = seconds < 0 ? 0 : seconds;
    }
    return *this;
}

TweenHandle& TweenHandle::SetRealTime(bool real) {
    if (Slot* s = Lookup(slot_, generation_)) {
        s->realTime = real;
    }
    return *this;
}

// A count of 0 still plays one round: the Store raises it to 1.
TweenHandle& TweenHandle::SetLoops(int count, LoopMode mode) {
    if (Slot* s = Lookup(slot_, generation_)) {
        s->loops = count;
        s->loopMode = mode;
    }
    return *this;
}

// Changes only the identity that kills and queries compare; the object a property tween writes to
// and the life it is bound to stay as they were.
TweenHandle& TweenHandle::SetTarget(const void* target) {
    if (Slot* s = Lookup(slot_, generation_)) {
        s->target = target;
    }
    return *this;
}

// Replaces an earlier callback. A delayed call keeps its call in this same field, so setting one
// here drops that call.
TweenHandle& TweenHandle::OnDone(std::function<void()> done) {
    if (Slot* s = Lookup(slot_, generation_)) {
        s->done = std::move(done);
    }
    return *this;
}

void TweenHandle::Kill(bool complete) {
    if (Lookup(slot_, generation_)) {
        Store::Get().Kill(slot_, complete);
    }
}

namespace {

// Puts `tween` on the sequence's timeline at `at` (-1: after everything so far).
void Place(uint32_t seqSlot, uint32_t seqGeneration, uint32_t slot, uint32_t generation, double at,
           bool alongside) {
    Store& store = Store::Get();
    Slot* seq = store.Find(seqSlot, seqGeneration);
    Slot* child = store.Find(slot, generation);
    if (!seq || !child) {
        return;
    }
    if (child == seq || child->parent != 0) {
        Log::Warning("[UI tweens] A tween can be placed in one sequence only, once.");
        return;
    }
    if (child->started) {
        Log::Warning("[UI tweens] A tween that already runs cannot join a sequence.");
        return;
    }
    // After Then(1 s) and Then(2 s) the length is 3 and lastStepAt is 1; With(0.5 s) now starts at
    // 1, ends at 1.5 and leaves the length at 3.
    if (alongside) {
        at = seq->lastStepAt;
    } else if (at < 0) {
        at = seq->duration;
    }
    child->parent = seqSlot + 1;
    seq->steps.push_back(Step{at, slot + 1, nullptr, false});
    seq->lastStepAt = at;
    seq->duration = std::max(seq->duration, static_cast<float>(at + Store::Total(*child)));
}

}  // namespace

SequenceHandle& SequenceHandle::Then(TweenHandle tween) {
    Place(slot_, generation_, tween.slot_, tween.generation_, -1.0, false);
    return *this;
}

SequenceHandle& SequenceHandle::With(TweenHandle tween) {
    Place(slot_, generation_, tween.slot_, tween.generation_, 0.0, true);
    return *this;
}

// A negative time becomes 0 here, since Place would read it as a request to append.
SequenceHandle& SequenceHandle::Insert(float seconds, TweenHandle tween) {
    Place(slot_, generation_, tween.slot_, tween.generation_,
          seconds < 0 ? 0.0 : static_cast<double>(seconds), false);
    return *this;
}

SequenceHandle& SequenceHandle::ThenCall(std::function<void()> call) {
    if (Slot* seq = Lookup(slot_, generation_)) {
        seq->steps.push_back(Step{seq->duration, 0, std::move(call), false});
        seq->lastStepAt = seq->duration;
    }
    return *this;
}

// On a 3 s timeline, ThenWait(1) lets a following With start at 3 and a following Then at 4.
SequenceHandle& SequenceHandle::ThenWait(float seconds) {
    if (Slot* seq = Lookup(slot_, generation_)) {
        seq->lastStepAt = seq->duration;
        seq->duration += seconds < 0 ? 0 : seconds;
    }
    return *this;
}

// Redeclared for the return type, so that Then or With can still follow in the same chain.
SequenceHandle& SequenceHandle::SetEase(Easing easing) {
    TweenHandle::SetEase(easing);
    return *this;
}

SequenceHandle& SequenceHandle::SetDelay(float seconds) {
    TweenHandle::SetDelay(seconds);
    return *this;
}

SequenceHandle& SequenceHandle::SetRealTime(bool real) {
    TweenHandle::SetRealTime(real);
    return *this;
}

SequenceHandle& SequenceHandle::SetLoops(int count) {
    TweenHandle::SetLoops(count, LoopMode::Restart);
    return *this;
}

SequenceHandle& SequenceHandle::SetTarget(const void* target) {
    TweenHandle::SetTarget(target);
    return *this;
}

SequenceHandle& SequenceHandle::OnDone(std::function<void()> done) {
    TweenHandle::OnDone(std::move(done));
    return *this;
}

}  // namespace Engine::Ui
