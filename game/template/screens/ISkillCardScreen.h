#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/gameplay/skills/SkillCardData.h"
#include "game/template/screens/SkillTypeColors.h"

// What a skill card asks of the screen that deals it: its icon, the colours of the skill types,
// whether a press is the offer's one choice, and learning the card picked. The card screen
// (MenuGame) answers; the card knows no more of it than this.
class ISkillCardScreen {
  public:
    virtual void LoadIcon(const std::string& id, Engine::Ref<Engine::Ui::Image> image) = 0;
    // None when the screen has no colour table.
    virtual const ::SkillTypeColors* SkillTypeColors() const = 0;
    virtual bool TakeChoice() = 0;
    virtual void ExecuteSkillAction(const SkillCardData& data) = 0;

  protected:
    ~ISkillCardScreen() = default;
};
