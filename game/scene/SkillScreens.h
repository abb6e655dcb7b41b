#pragma once
#include "engine/core/ObjectTemplate.h"

namespace Engine::Ui {
class CanvasGroup;
}
namespace UISystems {
class UIManager;
}

namespace Lanehold {

// The screens of the skills: the card screen of a level-up (three cards and the icons of what
// is learned), the pause screen's summary of the learned skills with its resume and settings
// buttons, and the panel of a newly unlocked hero.
class SkillScreens {
  public:
    static constexpr int kCards = 3;
    static constexpr int kStars = 5;
    // Icon slots on the card screen: the base's hero slots and the passive skills learnable
    // before the offer narrows to the learned ones.
    static constexpr int kHeroSlots = 4;
    static constexpr int kSkillSlots = 6;

    static void BuildCards(Engine::Ui::CanvasGroup& screen);
    static void BuildPause(Engine::Ui::CanvasGroup& screen, UISystems::UIManager& manager);
    static void BuildRewardHero(Engine::Ui::CanvasGroup& screen);

    // One learned skill in a list: its icon in a round frame and its picks as stars.
    static const Engine::ObjectTemplate& LearnedSkillCell();
};

}  // namespace Lanehold
