/*
 * Deals the skill manager's current offer onto three buttons and turns a press into a learned
 * skill. The onMenuGameSet event runs InitUI, which stores a new offer in shown_ and clears
 * picked_. A press then reaches Pick with the button's index, and that index is looked up in
 * shown_, so buttons and offer must keep the same order.
 */
#include "game/template/screens/SkillCardButtons.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/gameplay/skills/SkillManager.h"
#include "game/template/core/Audio_Manager.h"
#include "game/template/core/UIManager.h"
#include "game/template/core/Vibration_Manager.h"

namespace UISystems {

using Korvex::SkillManager;

void SkillCardButtons::OnFirstActive() {
    // The handlers hold a Ref and test it before use, since the static event can outlive this
    // component.
    const Engine::Ref<SkillCardButtons> self(this);
    opened_ = UIManager::onMenuGameSet.Add([self] {
        if (self) {
            self->InitUI();
        }
    });
    // Handlers are added once here and InitUI only changes what the buttons show; adding them
    // there would stack one more handler per deal.
    for (int i = 0; i < kCards; ++i) {
        if (Engine::Ui::Button* button = cards[static_cast<size_t>(i)].button.Get()) {
            button->Clicked().Add([self, i] {
                if (self) {
                    self->Pick(i);
                }
            });
        }
    }
}

void SkillCardButtons::OnDestroyed() {
    UIManager::onMenuGameSet.Remove(opened_);
}

void SkillCardButtons::InitUI() {
    // Cleared first, so that without a skill manager the offer counts as empty and the screen
    // closes below.
    shown_.clear();
    picked_ = false;
    if (SkillManager::IsInstanceValid()) {
        shown_ = SkillManager::Instance()->GetAvailableSkillCards();
    }
    for (size_t i = 0; i < cards.size(); ++i) {
        Card& card = cards[i];
        if (!card.button) {
            continue;
        }
        // With an offer of two cards, index 2 fails the test and the third button is hidden.
        const bool has = i < shown_.size();
        card.button->Object().SetActive(has);
        if (!has) {
            continue;
        }
        if (card.nameText) {
            card.nameText->SetText(shown_[i].cardName);
        }
        if (card.descriptionText) {
            card.descriptionText->SetText(shown_[i].description);
        }
    }
    if (!shown_.empty()) {
        if (UIManager* screens = UIManager::instance.Get()) {
            screens->SetTutorial(kCardTutorialStep);
        }
        return;
    }
    {
        // Both pools are empty: a screen with no card would have no way out.
        Engine::Log::Warning("[Skill Cards] No skill to offer at this level-up: back to play");
        if (UIManager* screens = UIManager::instance.Get()) {
            screens->CloseMenu();
        }
    }
}

void SkillCardButtons::Pick(int index) {
    // The negative test comes before the cast, which would turn -1 into a huge index.
    if (picked_ || index < 0 || static_cast<size_t>(index) >= shown_.size()) {
        return;
    }
    // Set before the skill is learned and the menu closed, so a press arriving during those calls
    // is already refused.
    picked_ = true;
    if (Audio_Manager* audio = Audio_Manager::instance) {
        audio->play("Click");
    }
    if (SkillManager::IsInstanceValid()) {
        SkillManager::Instance()->LearnSkill(shown_[static_cast<size_t>(index)].cardId);
    }
    if (UIManager* screens = UIManager::instance.Get()) {
        screens->CloseTutorial(kCardTutorialStep);
        screens->CloseMenu();
    }
    if (Vibration_Manager* vibration = Vibration_Manager::instance) {
        vibration->Vibrate(Engine::HapticType::LightImpact);
    }
}

}  // namespace UISystems
