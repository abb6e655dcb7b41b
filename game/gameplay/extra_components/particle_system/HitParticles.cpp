/*
 * Shows hit effects by emitting into long-lived particle systems instead of spawning an object per
 * hit. AddKind builds the systems of an effect and keeps its bursts beside them. Play emits the
 * immediate bursts and queues the delayed ones in due_, which OnFrame works off as the game clock
 * reaches them.
 */
#include "game/gameplay/extra_components/particle_system/HitParticles.h"

#include <algorithm>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace Korvex {

namespace {
// Room in one shared system for this many plays of the effect at once.
constexpr int kPlaysAtOnce = 128;
}  // namespace

void HitParticles::OnCreate() {
    // The first one created stays the shared instance; a later one does not replace it.
    if (!instance) {
        instance = this;
    }
}

void HitParticles::OnDestroyed() {
    if (instance == this) {
        instance = nullptr;
    }
}

void HitParticles::AddKind(int hash, const ParticleData& data) {
    std::vector<Part>& parts = kinds_[hash];
    // Authored again: the systems of before go.
    for (Part& part : parts) {
        if (Engine::ParticleSystem* system = part.system.Get()) {
            Object().GetWorld().Destroy(system->Object());
        }
    }
    parts.clear();
    for (size_t i = 0; i < data.systems.size(); ++i) {
        Engine::ParticleSystem::Settings settings = data.systems[i];
        Part part;
        // Copied before the clear below, since Play and OnFrame emit these bursts themselves.
        part.bursts = settings.bursts;
        // Emits only when a hit asks, anywhere in the world.
        settings.looping = false;
        settings.playOnEnable = false;
        settings.rate = 0.0f;
        settings.bursts.clear();
        settings.worldSpace = true;
        // An authored limit of 20 becomes 20 * 128 = 2560. The floor of 1 keeps an authored 0 from
        // leaving no room.
        settings.maxParticles = std::max(1, settings.maxParticles) * kPlaysAtOnce;
        Engine::SceneObject& holder = Object().GetWorld().CreateObject(
            data.particleName + " " + std::to_string(i), &GetTransform());
        part.system = &holder.AddComponent<Engine::ParticleSystem>(settings);
        parts.push_back(std::move(part));
    }
    due_.reserve(due_.size() + 64);
}

bool HitParticles::Play(int hash, glm::vec3 at) {
    auto it = kinds_.find(hash);
    // An inactive component refuses the play as well, even for a kind that Shows reports.
    if (it == kinds_.end() || !IsActiveAndEnabled()) {
        return false;
    }
    const float now = Engine::Clock::Time();
    for (Part& part : it->second) {
        Engine::ParticleSystem* system = part.system.Get();
        if (!system) {
            continue;
        }
        for (const Engine::ParticleSystem::Burst& burst : part.bursts) {
            if (burst.time <= 0.0f) {
                system->EmitAt(at, burst.count);
            } else {
                // A burst at 0.2 played at clock 10 falls due at 10.2. The point is stored with
                // it, so it appears where the hit was.
                due_.push_back({system, now + burst.time, burst.count, at});
            }
        }
    }
    return true;
}

void HitParticles::OnFrame() {
    const float now = Engine::Clock::Time();
    // Index loop with removal in place: the order of the bursts still to come is kept.
    size_t kept = 0;
    for (size_t i = 0; i < due_.size(); ++i) {
        const Due& d = due_[i];
        if (now >= d.time) {
            if (Engine::ParticleSystem* system = d.system.Get()) {
                system->EmitAt(d.at, d.count);
            }
        } else {
            // With A, B and C queued and only B due, A stays in slot 0, C moves to slot 1 and the
            // resize leaves two.
            due_[kept++] = d;
        }
    }
    due_.resize(kept);
}

void HitParticles::Clear() {
    // Without this, bursts already queued would still appear after the clear.
    due_.clear();
    for (auto& [hash, parts] : kinds_) {
        for (Part& part : parts) {
            if (Engine::ParticleSystem* system = part.system.Get()) {
                system->Clear(false);
            }
        }
    }
}

const Engine::ProcessReset HitParticles::processReset_("Korvex::HitParticles",
                                                       Engine::ProcessReset::Stage::Users,
                                                       [] { instance = nullptr; });

}  // namespace Korvex
