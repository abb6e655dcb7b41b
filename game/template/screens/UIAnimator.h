#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Rectangle.h"

namespace UISystems {

// The entrance of an end screen, on real time with the spring curve: on a win the ribbon drops
// in, the caption grows, the stars pop one by one and then the next button; on a loss the home
// button grows after a beat. Either part may be absent on a screen.
class UIAnimator : public Engine::Component {
  public:
    // How far above its place the ribbon starts.
    static constexpr float kRibbonDrop = 250.0f;

    Engine::Ref<Engine::Ui::Rectangle> topRibbon;
    Engine::Ref<Engine::Ui::Rectangle> levelCompleteTextContainer;
    // Its children are the star slots; the first child of each slot is the star that pops in.
    Engine::Ref<Engine::Ui::Rectangle> starsContainer;
    Engine::Ref<Engine::Ui::Rectangle> nextButton;
    Engine::Ref<Engine::Ui::Rectangle> homeButton;

    // Each showing starts afresh: a running entrance stops first.
    void StartLevelCompleteAnimation(int starsCount);
    void StartGameoverAnimation();

    // The entrance running now, if any (0: none).
    Engine::RoutineId Running() const { return running_; }

  protected:
    void OnFirstActive() override;
    void OnDestroyed() override;

  private:
    Engine::Routine LevelCompleteRoutine(int starsCount);
    Engine::Routine GameoverRoutine();
    // Stops the running entrance and the tweens it left mid-way.
    void StopEntrance();
    Engine::Ui::Rectangle* StarOfSlot(size_t index) const;

    Engine::RoutineId running_ = 0;
    // The ribbon's place, read once: an entrance cut short leaves it elsewhere.
    glm::vec2 ribbonPlace_{0.0f};
    bool ribbonPlaceKnown_ = false;
    bool subscribed_ = false;
};

}  // namespace UISystems
