#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/gameplay/core/PlayerStatsManager.h"

namespace Lanehold {

// Until the player controller is part of the game: the base's stats for the whole game scene,
// their two routines, the kill reward and the hits on the base, and the stats for the skills
// and the tap clicker. It has no heroes, so a hero skill places nobody.
// TODO(player controller): remove once PlayerController owns the stats and the heroes.
class StandInPlayerBase : public Engine::Component {
  public:
    explicit StandInPlayerBase(Korvex::PlayerStatsData data)
        : stats_(std::make_unique<Korvex::PlayerStatsManager>(data)) {}

    Korvex::PlayerStatsManager& Stats() { return *stats_; }

  protected:
    void OnCreate() override;
    void OnFirstActive() override;
    void OnDestroyed() override;

  private:
    void ResetForLevel();

    std::unique_ptr<Korvex::PlayerStatsManager> stats_;
    Engine::Event<>::Subscription retry_ = 0;
    Engine::Event<>::Subscription load_ = 0;
    Engine::Event<float>::Subscription hits_ = 0;
    uint64_t kills_ = 0;
};

}  // namespace Lanehold
