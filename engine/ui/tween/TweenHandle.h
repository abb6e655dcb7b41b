#pragma once
#include <cstdint>
#include <functional>

#include "engine/ui/tween/Easing.h"

namespace Engine::Ui {

enum class LoopMode : int32_t {
    Restart = 0,  // every round runs from the start value again
    Yoyo = 1,     // every other round runs back to the start value
};

// A running UI tween (or sequence, or delayed call), as the caller keeps it. The handle is a
// weak one: once the tween has finished or was killed, the handle reads inactive and every call
// on it does nothing. The setters return the handle, so a tween is configured in one
// expression; give delays and loops before handing a tween to a sequence.
class TweenHandle {
  public:
    TweenHandle() = default;

    bool IsActive() const;
    // The tween's length without its delay (all its rounds; a never-ending tween: one round).
    float Duration() const;
    // Seconds run so far, its delay included.
    float Elapsed() const;

    TweenHandle& SetEase(Easing easing);
    TweenHandle& SetDelay(float seconds);
    // On the real (unscaled) clock instead of game time.
    TweenHandle& SetRealTime(bool real = true);
    // `count` rounds; a negative count never ends.
    TweenHandle& SetLoops(int count, LoopMode mode = LoopMode::Restart);
    // The identity Tweens::Kill finds it by (property tweens start with their target's object).
    TweenHandle& SetTarget(const void* target);
    // Called once when the tween completes (not when it is killed).
    TweenHandle& OnDone(std::function<void()> done);

    // Ends it now; with `complete`, it first jumps to its end and its done callback runs.
    void Kill(bool complete = false);

    bool operator==(const TweenHandle&) const = default;

  protected:
    friend class Tweens;
    friend class SequenceHandle;
    TweenHandle(uint32_t slot, uint32_t generation) : slot_(slot), generation_(generation) {}
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

// A timeline of tweens, calls and waits, itself a tween: it can be delayed, eased as a whole,
// looped (restarting) and killed. A tween placed in a sequence is driven by it alone, on the
// sequence's clock.
class SequenceHandle : public TweenHandle {
  public:
    SequenceHandle() = default;

    // After everything placed so far.
    SequenceHandle& Then(TweenHandle tween);
    // Alongside the step placed last (starting with it).
    SequenceHandle& With(TweenHandle tween);
    // At `seconds` from the sequence's start.
    SequenceHandle& Insert(float seconds, TweenHandle tween);
    SequenceHandle& ThenCall(std::function<void()> call);
    SequenceHandle& ThenWait(float seconds);

    SequenceHandle& SetEase(Easing easing);
    SequenceHandle& SetDelay(float seconds);
    SequenceHandle& SetRealTime(bool real = true);
    SequenceHandle& SetLoops(int count);
    SequenceHandle& SetTarget(const void* target);
    SequenceHandle& OnDone(std::function<void()> done);

  private:
    friend class Tweens;
    SequenceHandle(uint32_t slot, uint32_t generation) : TweenHandle(slot, generation) {}
};

}  // namespace Engine::Ui
