#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/tween/TweenHandle.h"

namespace Engine::Ui::TweenDetail {

enum class Kind { Value, Sequence, Wait };

enum class Property {
    GroupAlpha,
    VisualAlpha,
    VisualColor,
    Fill,
    Scale,
    LocalPosition,
    LocalY,
    Position,
    Anchored,
    AnchoredX,
    AnchoredY,
    Custom,
};

struct Step {
    double at = 0;
    uint32_t child = 0;  // slot + 1; 0 for a call
    std::function<void()> call;
    bool fired = false;
};

// One tween's state. Slots are reused; the generation tells a stale handle apart.
struct Slot {
    uint32_t generation = 1;
    bool alive = false;
    Kind kind = Kind::Value;
    uint32_t parent = 0;  // owning sequence's slot + 1
    bool started = false;
    bool doneFired = false;
    double elapsed = 0;
    float duration = 0;
    float delay = 0;
    Easing easing = Easing::Linear;
    bool realTime = false;
    int loops = 1;
    LoopMode loopMode = LoopMode::Restart;
    int lastRound = 0;
    const void* target = nullptr;
    // The target's life the tween started in: it ends with the target, or with that life of a
    // pooled target. Unbound for tweens without a target.
    LifeBinding life;
    Property property = Property::Custom;
    void* object = nullptr;
    glm::vec4 from{0.0f};
    glm::vec4 to{0.0f};
    std::function<void(float)> apply;
    std::function<void()> done;
    std::vector<Step> steps;
    double lastStepAt = 0;
};

class Store {
  public:
    static Store& Get();

    uint32_t Allocate(Kind kind);  // slot index
    Slot* Find(uint32_t slot, uint32_t generation);
    Slot& At(uint32_t slot) { return *slots_[slot]; }
    uint32_t GenerationOf(uint32_t slot) const { return slots_[slot]->generation; }
    void Free(uint32_t slot);
    // Total length: delay plus every round (one round when never-ending).
    static double Total(const Slot& s);

    // Sets the tween to `time` seconds from its start and applies it; returns true when it has
    // reached its end (the done callback has then run, once).
    bool Drive(uint32_t slot, double time);
    void Advance();
    void Kill(uint32_t slot, bool complete);
    int KillTarget(const void* target, bool complete);
    bool IsTweening(const void* target) const;
    int ActiveCount() const;
    void Reset();

    // Ends a tween and the tweens of its timeline; inside Advance the slots are freed after
    // the step, so a callback never sees its own slot reused.
    void Release(uint32_t slot);

  private:
    void Flush();
    void Capture(Slot& s);
    void ApplyValue(Slot& s, float eased);
    void DriveChildren(uint32_t slot, double time, bool newRound);
    bool TargetGone(const Slot& s) const { return !s.life.Holds(); }

    std::vector<std::unique_ptr<Slot>> slots_;
    std::vector<uint32_t> free_;
    std::vector<uint32_t> running_;  // top-level slots, in start order
    std::vector<uint32_t> dead_;
    int advancing_ = 0;
};

}  // namespace Engine::Ui::TweenDetail
