/*
 * Keeps the class-wide registry of effects and the cases that play them. A play finds its effect
 * by hash, passes through Particle::Activate and returns to ActivateParticle, which takes a free
 * case or makes one and files it as playing. A routine then looks for finished cases and puts them
 * back on the free list. casesStore owns the cases, while activeParticles and freeCases hold plain
 * pointers into it, so the store must not be emptied before them.
 */
#include "game/gameplay/extra_components/particle_system/ParticlesController.h"

#include <functional>

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/routine/Waits.h"
#include "game/gameplay/extra_components/particle_system/HitParticles.h"

namespace Korvex {

namespace {
constexpr int kCheckEveryFrames = 5;
}

void ParticlesController::Initialise() {
    // A second start in the same scene: the effects of the first go back and their copies go.
    ClearParticles();
    // The pools are emptied while the registry can still reach them; the reset below drops the
    // registered effects.
    for (auto& [hash, particle] : registerParticles) {
        if (particle->particlePool) {
            particle->particlePool->Clear();
        }
    }
    ResetRegistry();
    // Set after ResetRegistry, which would null it again.
    particlesController = this;
    for (const Particle& particle : particles) {
        // Passed by value, so the authored list is unchanged and can be registered again.
        RegisterParticle(particle);
    }
    ringEffectController.Initialise();
    // Otherwise a second start would leave two check loops running.
    if (checkRoutine != 0) {
        StopRoutine(checkRoutine);
    }
    checkRoutine = StartRoutine(CheckParticlesRoutine());
}

void ParticlesController::OnDestroyed() {
    // A controller that has already been replaced must not wipe the registry of its successor.
    if (particlesController == this) {
        ResetRegistry();
    }
}

// Frees the cases without stopping their effects or returning the copies; a caller that wants
// those back calls ClearParticles first. Resetting the cases also drops their pointers to the
// Particles erased here.
void ParticlesController::ResetRegistry() {
    particlesController = nullptr;
    registerParticles.clear();
    for (ParticleCase* c : activeParticles) {
        c->Reset();
        freeCases.push_back(c);
    }
    activeParticles.clear();
    activeParticlesCount = 0;
}

int ParticlesController::GetHash(std::string_view name) {
    // The hash is narrowed to int, so different names can share a key; the second is then refused
    // like a duplicate.
    return static_cast<int>(std::hash<std::string_view>{}(name));
}

int ParticlesController::RegisterParticle(Particle particle) {
    const int hash = GetHash(particle.particleName);
    if (registerParticles.contains(hash)) {
        Engine::Log::Error("[Particle Controller]: Particle with name " + particle.particleName +
                           " already register!");
        return -1;
    }
    auto stored = std::make_unique<Particle>(std::move(particle));
    // A copied Particle shares its source's pool through the shared_ptr. Clearing both fields
    // makes Initialise build a pool for this entry alone.
    stored->isInitialised = false;
    stored->particlePool.reset();
    stored->Initialise();
    registerParticles.emplace(hash, std::move(stored));
    return hash;
}

int ParticlesController::RegisterParticle(std::string name, Engine::ObjectTemplate particleTemplate,
                                          bool specialBehaviour) {
    return RegisterParticle(
        Particle(std::move(name), std::move(particleTemplate), specialBehaviour));
}

ParticleCase* ParticlesController::PlayParticle(std::string_view name) {
    auto it = registerParticles.find(GetHash(name));
    if (it == registerParticles.end()) {
        Engine::Log::Error("[Particles System]: Particle with type " + std::string(name) +
                           " is missing!");
        return nullptr;
    }
    return it->second->Activate();
}

ParticleCase* ParticlesController::PlayParticle(int hash) {
    auto it = registerParticles.find(hash);
    if (it == registerParticles.end()) {
        Engine::Log::Error("[Particles System]: Particle with hash " + std::to_string(hash) +
                           " is missing!");
        return nullptr;
    }
    return it->second->Activate();
}

ParticleCase* ParticlesController::ActivateParticle(Particle& particle) {
    ParticleCase* c = nullptr;
    if (!freeCases.empty()) {
        c = freeCases.back();
        freeCases.pop_back();
    } else {
        casesStore.push_back(std::make_unique<ParticleCase>());
        c = casesStore.back().get();
        // Room for every case there is, so filing cases never reallocates.
        if (activeParticles.capacity() < casesStore.size()) {
            // Starting from empty lists, the first case reserves 2, the third 6 and the seventh
            // 14.
            activeParticles.reserve(casesStore.size() * 2);
            freeCases.reserve(casesStore.size() * 2);
        }
    }
    // A failed start is never filed as playing: the case goes straight back to the free list and
    // the caller gets null.
    if (!c->Start(particle)) {
        c->Reset();
        freeCases.push_back(c);
        return nullptr;
    }
    activeParticles.push_back(c);
    ++activeParticlesCount;
    return c;
}

// Erasing shifts the later entries down by one, so loops that drop cases run from the end. The
// count is lowered here to keep step with the list.
void ParticlesController::DropAt(size_t index) {
    ParticleCase* c = activeParticles[index];
    activeParticles.erase(activeParticles.begin() + static_cast<std::ptrdiff_t>(index));
    --activeParticlesCount;
    c->Reset();
    freeCases.push_back(c);
}

void ParticlesController::ClearParticles() {
    if (HitParticles* hits = HitParticles::Instance()) {
        hits->Clear();
    }
    // The test comes before the decrement: three effects are visited as 2, 1, 0, and an empty list
    // is skipped without the unsigned index wrapping into use.
    for (size_t i = activeParticles.size(); i-- > 0;) {
        // Must precede DropAt, whose Reset forgets the copy that is to be returned.
        activeParticles[i]->OnDisable();
        DropAt(i);
    }
}

Engine::Routine ParticlesController::CheckParticlesRoutine() {
    for (;;) {
        co_await Engine::WaitFrames(kCheckEveryFrames);
        CheckParticles();
    }
}

void ParticlesController::CheckParticles() {
    for (size_t i = activeParticles.size(); i-- > 0;) {
        ParticleCase* c = activeParticles[i];
        if (!c->HasSystem()) {
            // Its copy was destroyed (with an object it followed, say): nothing to return.
            DropAt(i);
            continue;
        }
        if (c->IsForceDisabledRequired()) {
            // Only stops the emission. While particles remain, IsAlive keeps the case in the list
            // and the stop is repeated at the next check; the copy goes back once they are gone.
            c->particleSystem->Stop(Engine::ParticleStopBehavior::StopEmitting, true);
        }
        if (c->particleSystem->IsAlive(true)) {
            continue;
        }
        c->OnDisable();
        DropAt(i);
    }
}

// Null while no controller is live, so callers have to test it.
Korvex::RingEffectController* ParticlesController::RingEffectController() {
    return particlesController ? &particlesController->ringEffectController : nullptr;
}

// The cases go too: a case of the run before points at none of the next run's effects.
const Engine::ProcessReset ParticlesController::processReset_("Korvex::ParticlesController",
                                                              Engine::ProcessReset::Stage::Users,
                                                              [] {
                                                                  // Runs first because it writes to the active cases
                                                                  // and moves them to freeCases; the store that owns
                                                                  // them is emptied last.
                                                                  ResetRegistry();
                                                                  freeCases.clear();
                                                                  casesStore.clear();
                                                              });

}  // namespace Korvex
