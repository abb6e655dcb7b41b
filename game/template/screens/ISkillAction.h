#pragma once

// Something a skill can do when it is learned. The game's own flow learns skills through the
// skill manager; these actions are for tools and experiments.
class ISkillAction {
  public:
    virtual ~ISkillAction() = default;
    virtual void Execute() = 0;
};
