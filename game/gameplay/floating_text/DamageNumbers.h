#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/ProcessReset.h"
#include "engine/ui/Label.h"
#include "engine/ui/WorldTextSource.h"
#include "game/gameplay/extra_components/floating_text/FloatingTextsDatabase.h"

namespace Korvex {

// The fight's damage numbers, one system for all of them: each number is a plain record that
// this component moves through the hit text's animation (it pops up large and tilted near the
// hit, then settles upright to its normal size and goes) and hands to the draw walk as a world
// text. Records are reused, so a number costs no object, tween or allocation once warm.
//
// Hits on one enemy in one style within MERGE_TIME of that enemy's newest number add to it
// instead of starting another; a new number over an enemy whose earlier numbers still show
// sits one step above the last of them, so they stack upward instead of piling.
class DamageNumbers : public Engine::Component, public Engine::Ui::WorldTextSource {
  public:
    static constexpr float MERGE_TIME = 0.1f;
    // At most this many numbers of one enemy stack; the next starts again at the bottom.
    static constexpr int MAX_STACK = 5;

    // Shows the damage numbers of the style: its look and timings (a Hit style).
    void AddStyle(const FloatingTextStyleData& style);
    // No style and no number left (before the styles are authored again).
    void ClearStyles() {
        styles_.clear();
        Clear();
    }
    // The style's index, or -1 when it is not one of these.
    int StyleOf(std::string_view name) const;

    // A hit of `damage` on `target` (any object standing for the enemy; its life number tells
    // a pooled enemy's lives apart) at the world point `position`, in the style's look, at
    // `scale` times its size. False when this system does not show the style.
    bool Show(int style, float damage, glm::vec3 position, const Engine::Component& target,
              float scale);
    // Every number goes at once.
    void Clear() {
        live_ = 0;
        Reindex();
    }
    size_t LiveCount() const { return live_; }
    // The text of a number showing (0 the oldest still there), for tests and the autoplayer.
    std::string_view TextOf(size_t index) const;
    glm::vec3 PositionOf(size_t index) const;

    void AppendWorldTexts(std::vector<Engine::Ui::DrawItem>& out) const override;

    // The live system of the game scene, if any.
    static DamageNumbers* Instance() { return instance; }

  protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroyed() override;

  private:
    struct Style {
        FloatingTextStyleData data;
        std::unique_ptr<Engine::Ui::Label> look;  // never drawn itself: the font, size, colour
    };
    struct Number {
        const Engine::Component* target = nullptr;
        uint32_t targetLife = 0;
        int style = 0;
        double value = 0.0;
        float age = 0.0f;
        float popScale = 1.0f;
        float roll = 0.0f;
        glm::vec3 position{0.0f};
        std::vector<Engine::Ui::TextRun> runs;  // one run: the number
    };
    // Per enemy with numbers showing: its newest number and how many it has.
    struct Slot {
        const Engine::Component* target = nullptr;
        uint32_t newest = 0;
        uint32_t count = 0;
    };
    void SetText(Number& n) const;
    float Life(const Number& n) const;
    Slot& SlotOf(const Engine::Component* target);
    void Reindex();

    std::vector<Style> styles_;
    std::vector<Slot> slots_;  // open addressing, a power of two long
    size_t slotsUsed_ = 0;
    std::vector<Number> numbers_;  // the first live_ show; the others wait to be reused
    size_t live_ = 0;
    static inline DamageNumbers* instance = nullptr;
    // The class-wide state above as a fresh process has it (see Engine::ProcessReset).
    static const Engine::ProcessReset processReset_;
};

}  // namespace Korvex
