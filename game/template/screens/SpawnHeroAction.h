#pragma once
#include <string>

#include "game/template/screens/ISkillAction.h"

// Names the hero it would summon; it only logs it.
class SpawnHeroAction : public ISkillAction {
  public:
    explicit SpawnHeroAction(std::string heroId) : heroId(std::move(heroId)) {}
    void Execute() override;

    std::string heroId;
};
