#pragma once
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/gameplay/skills/SkillCardData.h"

namespace UISystems {

// The skill-card screen as plain buttons: each offered card shows its name and text; pressing
// one learns its skill and returns to play. A level-up with nothing to offer does not leave
// the player on an empty screen: it goes straight back to play.
// TODO(skill cards): replaced by the card screen proper.
class SkillCardButtons : public Engine::Component {
  public:
    static constexpr int kCards = 3;
    // The tutorial step that shows how to take a card.
    static constexpr int kCardTutorialStep = 11;

    struct Card {
        Engine::Ref<Engine::Ui::Button> button;
        Engine::Ref<Engine::Ui::Label> nameText;
        Engine::Ref<Engine::Ui::Label> descriptionText;
    };
    std::array<Card, kCards> cards;

    // The cards on show now, in button order.
    const std::vector<SkillCardData>& Shown() const { return shown_; }
    // Fills the buttons from a new offer (the card screen has opened).
    void InitUI();
    // Learns the card's skill and closes the screen; a second press of the same showing does
    // nothing.
    void Pick(int index);

  protected:
    void OnFirstActive() override;
    void OnDestroyed() override;

  private:
    std::vector<SkillCardData> shown_;
    bool picked_ = false;
    Engine::Event<>::Subscription opened_ = 0;
};

}  // namespace UISystems
