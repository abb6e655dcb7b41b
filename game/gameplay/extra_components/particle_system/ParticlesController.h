#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/ProcessReset.h"
#include "engine/routine/Routine.h"
#include "game/gameplay/extra_components/particle_system/Particle.h"
#include "game/gameplay/extra_components/particle_system/ParticleCase.h"
#include "game/gameplay/extra_components/particle_system/RingEffectController.h"

namespace Korvex {

// Plays pooled particle effects by name (or by the name's hash, computed once by the caller).
// A check routine on the controller's object looks at the playing effects every fifth frame and
// returns the finished ones to their pools.
class ParticlesController : public Engine::Component {
  public:
    // Authored effects, registered in order by Initialise.
    std::vector<Particle> particles;
    Korvex::RingEffectController ringEffectController;

    // Becomes the live controller, registers the authored effects, initialises the rings and
    // starts the check routine. The registry of a previous scene is dropped first.
    void Initialise();

    // The key of the effect, or -1 (with an error) when its name is already registered.
    static int RegisterParticle(Particle particle);
    static int RegisterParticle(std::string name, Engine::ObjectTemplate particleTemplate,
                                bool specialBehaviour = false);
    // The key of a name: stable for the run.
    static int GetHash(std::string_view name);

    // The playing effect, or none (with an error) when nothing is registered under the name.
    static ParticleCase* PlayParticle(std::string_view name);
    static ParticleCase* PlayParticle(int hash);
    // Stops every playing effect and returns it to its pool.
    static void ClearParticles();

    static Korvex::RingEffectController* RingEffectController();
    static ParticlesController* Instance() { return particlesController; }
    static const std::vector<ParticleCase*>& ActiveParticles() { return activeParticles; }
    static int ActiveParticlesCount() { return activeParticlesCount; }

    // Particle::Activate: starts a case for the particle and files it as playing.
    static ParticleCase* ActivateParticle(Particle& particle);

  protected:
    void OnDestroyed() override;

  private:
    Engine::Routine CheckParticlesRoutine();
    static void CheckParticles();
    static void DropAt(size_t index);
    static void ResetRegistry();

    Engine::RoutineId checkRoutine = 0;

    static inline ParticlesController* particlesController = nullptr;
    static inline std::unordered_map<int, std::unique_ptr<Particle>> registerParticles;
    static inline std::vector<ParticleCase*> activeParticles;
    static inline int activeParticlesCount = 0;
    // Every case ever made; the free ones are reused so that a warm game plays effects without
    // touching the heap.
    static inline std::vector<std::unique_ptr<ParticleCase>> casesStore;
    static inline std::vector<ParticleCase*> freeCases;
    // The class-wide state above as a fresh process has it (see Engine::ProcessReset).
    static const Engine::ProcessReset processReset_;
};

}  // namespace Korvex
