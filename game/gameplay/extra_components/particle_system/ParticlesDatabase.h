#pragma once
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/media/Gradient.h"
#include "engine/media/ParticleSystem.h"

namespace Korvex {

// A trail drawn behind an effect (content/particles.json); an effect with trails carries a
// TrailParticleBehaviour that wipes them when it goes back to its pool.
struct ParticleTrailData {
    float time = 0.3f;
    float startWidth = 0.2f;
    float endWidth = 0.0f;
    float minDistance = 0.1f;
    Engine::Gradient colors = Engine::Gradient::Between(glm::vec4(1.0f), glm::vec4(1, 1, 1, 0));
};

// One authored effect: its name and the look its template is built from. The first system
// sits on the template's root, the others on children of it.
struct ParticleData {
    std::string particleName;
    bool specialBehaviour = false;
    std::vector<Engine::ParticleSystem::Settings> systems;
    std::vector<ParticleTrailData> trails;
};

// The ring effect: on or off, its colours and the ring's shape (radii at unit scale).
struct RingEffectData {
    bool isActive = false;
    Engine::Gradient defaultGradient;
    float innerRadius = 0.85f;
    float outerRadius = 1.0f;
};

// content/particles.json
struct ParticlesDatabase {
    std::vector<ParticleData> particles;
    RingEffectData ringEffect;

    // The effect of that name; none when absent.
    const ParticleData* Find(const std::string& name) const {
        for (const ParticleData& p : particles) {
            if (p.particleName == name) {
                return &p;
            }
        }
        return nullptr;
    }
};

}  // namespace Korvex
