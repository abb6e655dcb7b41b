#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Rectangle.h"

// Makes a panel element pop in place or slide up from below the screen whenever its screen is
// shown (or, with `playEnable`, whenever it is enabled). Every start plays from the prepared
// state again: whatever an earlier start left running is stopped first.
class PopOut : public Engine::Component {
  public:
    PopOut() = default;
    // Set before the creation hook, which reads them (a component added outside a scene build
    // is created at once).
    explicit PopOut(bool inPlace, float delaySeconds = 0.0f, bool onEnable = false)
        : playEnable(onEnable), delay(delaySeconds), inplace(inPlace) {}

    bool playEnable = false;
    Engine::Ref<Engine::Ui::Rectangle> rect;
    // Seconds of game time between the start and the motion.
    float delay = 0.0f;
    // Scale in place instead of sliding up.
    bool inplace = false;
    // The in-place overshoot: from 1/threshold to threshold, then 1.
    float threshold = 1.2f;
    // The slide overshoots by the screen height over this.
    float height = 9.0f;
    glm::vec2 oldPos{0.0f};

    static constexpr float kGrowSeconds = 0.5f;
    static constexpr float kSettleSeconds = 0.5f;
    static constexpr float kSlideSeconds = 0.4f;
    static constexpr float kSlideBackSeconds = 0.3f;
    // Where a sliding element waits, in screen heights below the centre.
    static constexpr float kBelowScreens = 1.5f;

    void PlayShowAnim();
    // True from a start until the element has come to rest.
    bool IsPlaying() const { return playing_; }

  protected:
    void OnCreate() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

  private:
    void Prepare();
    void Move();
    void Stop();
    // The height of the canvas the element is on, in its units.
    float ScreenHeight() const;

    bool playing_ = false;
};
