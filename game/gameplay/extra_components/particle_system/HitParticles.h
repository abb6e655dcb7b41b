#pragma once
#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Ref.h"
#include "engine/media/ParticleSystem.h"
#include "game/gameplay/extra_components/particle_system/ParticlesDatabase.h"

namespace Korvex {

// The bursts of the fight's hits, one system per kind of effect: each kind keeps one particle
// system per part of the effect, in world space, and a hit only emits its particles there. No
// object or case is taken from a pool per hit, and the particles themselves are plain records
// of those systems.
class HitParticles : public Engine::Component {
  public:
    // Shows the effect `data` (one without trails or its own behaviour) under its name's hash.
    void AddKind(int hash, const ParticleData& data);
    // Plays the kind at the world point `at`; false when this system does not show it.
    bool Play(int hash, glm::vec3 at);
    // No burst left and none to come.
    void Clear();
    bool Shows(int hash) const { return kinds_.contains(hash); }

    static HitParticles* Instance() { return instance; }

  protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroyed() override;

  private:
    struct Part {
        Engine::Ref<Engine::ParticleSystem> system;
        std::vector<Engine::ParticleSystem::Burst> bursts;  // the effect's, from its play
    };
    struct Due {
        Engine::Ref<Engine::ParticleSystem> system;
        float time;  // game clock
        int count;
        glm::vec3 at;
    };
    std::unordered_map<int, std::vector<Part>> kinds_;
    std::vector<Due> due_;
    static inline HitParticles* instance = nullptr;
    // The class-wide state above as a fresh process has it (see Engine::ProcessReset).
    static const Engine::ProcessReset processReset_;
};

}  // namespace Korvex
