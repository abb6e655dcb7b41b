#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/media/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Task.h"
#include "engine/ui/Image.h"
#include "game/gameplay/skills/AbilityType.h"
#include "game/gameplay/skills/SkillCardData.h"
#include "game/template/screens/ISkillCardScreen.h"
#include "game/template/screens/SkillTypeColors.h"

class SkillCardUI;

// The skill-card screen: on every level-up it deals up to three cards from the skill manager's
// offer, shows the icons of the heroes and passive skills learned so far, and learns the card
// the player picks. It also keeps how many times each card was picked in the level, which the
// pause summary shows as stars.
class MenuGame : public Engine::Component, public ISkillCardScreen {
  public:
    using SkillAction = std::function<void(const SkillCardData&)>;
    using IconSource = std::function<Engine::Task<Engine::SpriteRef>(std::string address)>;

    std::vector<Engine::Ref<SkillCardUI>> skillCardUIs;
    std::shared_ptr<const ::SkillTypeColors> skillTypeColors;
    std::vector<Engine::Ref<Engine::Ui::Image>> imageIconHeros;
    std::vector<Engine::Ref<Engine::Ui::Image>> imageIconSkills;
    std::map<std::string, int> skillCardCounts;
    std::vector<std::string> selectedSkills;
    std::map<SkillType, SkillAction> skillActions;
    // Where icons come from: the asset loader (tests give loads of their own timing).
    IconSource iconSource;

    // None when the screen has no colour table.
    const ::SkillTypeColors* SkillTypeColors() const override { return skillTypeColors.get(); }
    const std::vector<std::string>& SelectedSkills() const { return selectedSkills; }
    // The cards dealt by the last offer, in card order.
    const std::vector<SkillCardData>& Shown() const { return shown_; }

    void InitUI();
    void UpdateSkillCardsUI();
    void ExecuteSkillAction(const SkillCardData& data) override;
    void SetAction(SkillType type, SkillAction action);
    // Shows the icon of "icons/<id>.png" on the image once it is loaded, or hides the image
    // when the load fails. Only the latest request for an image shows; an image destroyed
    // meanwhile is left alone.
    void LoadIcon(const std::string& id, Engine::Ref<Engine::Ui::Image> image) override;
    int GetSkillCardCount(const std::string& cardId) const;
    // Forgets the level's picks: the list and the counts together.
    void ClearSelectedSkills();

    // One choice per offer: true for the first card pressed since the cards were dealt, and
    // the choice is then taken; false for every later press.
    bool TakeChoice() override;
    bool ChoiceTaken() const { return choiceTaken_; }

  protected:
    void OnFirstActive() override;
    void OnDestroyed() override;

  private:
    void ShowLearnedIcons(Korvex::AbilityType type,
                          const std::vector<Engine::Ref<Engine::Ui::Image>>& slots);
    Engine::Routine LoadIconInto(std::string address, Engine::Ui::Image* target, uint64_t tag);

    std::vector<SkillCardData> shown_;
    bool choiceTaken_ = false;
    Engine::Event<>::Subscription opened_ = 0;
    Engine::Event<>::Subscription retried_ = 0;
    Engine::Event<>::Subscription loaded_ = 0;
};
