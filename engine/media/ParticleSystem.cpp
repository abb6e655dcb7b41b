/*
 * Spawns, moves and retires particles on the CPU, and keeps a shared list of enabled systems that
 * SimulateAll steps. Play resets the cycle state, and Simulate then ages the living particles
 * before it walks the cycle, firing bursts and the steady rate through Emit into Spawn. Particles
 * are stored in world or local space according to the settings, and WorldPosition, ColorOf and
 * SizeOf turn that stored state into what is drawn. Calls that take withChildren go through one
 * helper that visits this system first.
 */
#include "engine/media/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Saturating.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StableMath.h"
#include "engine/core/Transform.h"
#include "engine/media/SwapRegistry.h"

namespace Engine {

namespace {

SwapRegistry<ParticleSystem>& Registry() {
    static SwapRegistry<ParticleSystem> systems;
    return systems;
}

// Steps a fixed sequence, so seeds depend on construction order and repeat from run to run. The
// final OR keeps the seed nonzero, because the xorshift in Random01 would stay at zero forever.
uint32_t NextSeed() {
    static uint32_t counter = 0x9E3779B9u;
    counter = counter * 1664525u + 1013904223u;
    return counter | 1u;
}

template <class F>
void ForSelfAndChildren(ParticleSystem& self, bool withChildren, F&& f) {
    f(self);
    if (!withChildren) {
        return;
    }
    // The buffer keeps its capacity between calls, which saves an allocation each time. Entries
    // are reached by index because a nested call may grow the vector and invalidate iterators.
    static thread_local std::vector<ParticleSystem*> found;
    const size_t start = found.size();
    self.Object().GetComponentsInChildren(found, true);
    // Recursion through f may use the same buffer further up; only our slice is ours.
    for (size_t i = start; i < found.size(); ++i) {
        if (found[i] != &self) {
            f(*found[i]);
        }
    }
    found.resize(start);
}

}  // namespace

ParticleSystem::ParticleSystem() : rng_(NextSeed()) {}

ParticleSystem::ParticleSystem(const Settings& settings) : settings_(settings), rng_(NextSeed()) {}

ParticleSystem::~ParticleSystem() {
    Unregister();
}

const std::vector<ParticleSystem*>& ParticleSystem::Enabled() {
    return Registry().Items();
}

void ParticleSystem::OnEnabled() {
    Registry().Add(this, &ParticleSystem::registryIndex_);
    // Starts this system alone; systems below it are left to their own playOnEnable.
    if (settings_.playOnEnable) {
        Play(false);
    }
}

void ParticleSystem::OnDisabled() {
    // A pooled effect comes back fresh.
    playing_ = false;
    emitting_ = false;
    particles_.clear();
    Unregister();
}

void ParticleSystem::Unregister() {
    Registry().Remove(this, &ParticleSystem::registryIndex_);
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(*this, withChildren, [](ParticleSystem& s) {
        // A playing system keeps its cycle position, so repeated calls do not fire its bursts
        // again.
        if (s.playing_) {
            return;
        }
        s.particles_.reserve(static_cast<size_t>(std::max(0, s.settings_.maxParticles)));
        s.playing_ = true;
        s.emitting_ = true;
        s.cycleTime_ = 0;
        s.emitCarry_ = 0;
        s.nextBurst_ = 0;
        // Simulate walks the bursts with a single forward index, so they must be in time order;
        // one out of order would hold back those after it.
        std::sort(s.settings_.bursts.begin(), s.settings_.bursts.end(),
                  [](const Burst& a, const Burst& b) { return a.time < b.time; });
    });
}

// With plain StopEmitting the remaining particles still age and move, since Simulate does that
// before it checks emitting_.
void ParticleSystem::Stop(ParticleStopBehavior behavior, bool withChildren) {
    ForSelfAndChildren(*this, withChildren, [behavior](ParticleSystem& s) {
        s.emitting_ = false;
        s.playing_ = false;
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) {
            s.particles_.clear();
        }
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(*this, withChildren, [](ParticleSystem& s) { s.particles_.clear(); });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    bool alive = false;
    // The cast only satisfies the helper's signature; the lambda changes nothing in the systems.
    ForSelfAndChildren(
        const_cast<ParticleSystem&>(*this), withChildren,
        [&alive](ParticleSystem& s) { alive = alive || s.emitting_ || !s.particles_.empty(); });
    return alive;
}

void ParticleSystem::Emit(int count) {
    // No more than the room left: a full system ignores the rest of a large count at once.
    const size_t limit = static_cast<size_t>(std::max(0, settings_.maxParticles));
    // The comparison comes first because the subtraction is unsigned and would wrap if
    // maxParticles was lowered below the living count. With a maximum of 100 and 95 alive, a count
    // of 20 spawns 5.
    const size_t room = limit > particles_.size() ? limit - particles_.size() : 0;
    const size_t spawns = std::min(room, static_cast<size_t>(std::max(0, count)));
    for (size_t i = 0; i < spawns; ++i) {
        Spawn();
    }
}

// The point is stored as given, without the object's transform, and directions spread around the
// world's +z. The system must be in world space, or WorldPosition would transform the point again.
void ParticleSystem::EmitAt(glm::vec3 at, int count) {
    const size_t limit = static_cast<size_t>(std::max(0, settings_.maxParticles));
    const size_t room = limit > particles_.size() ? limit - particles_.size() : 0;
    const size_t spawns = std::min(room, static_cast<size_t>(std::max(0, count)));
    for (size_t i = 0; i < spawns; ++i) {
        Spawn(&at);
    }
}

float ParticleSystem::Random01() {
    // xorshift32: cheap and independent of the game's random source.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The top 24 bits fit a float exactly, so the result is at least 0 and stays below 1.
    return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::Spawn(const glm::vec3* at) {
    const size_t limit = static_cast<size_t>(std::max(0, settings_.maxParticles));
    if (particles_.size() >= limit) {
        return;  // full
    }
    if (particles_.capacity() < limit) {
        particles_.reserve(limit);  // once per system: no growth while it plays
    }
    constexpr float kPi = std::numbers::pi_v<float>;
    // A direction within the spread cone around +z, uniform over the cap's area.
    const float spread = std::clamp(settings_.spreadAngle, 0.0f, 180.0f) * kPi / 180.0f;
    const float cosMin = StableMath::Cos(spread);
    // cz is the cosine of the angle from +z: a spread of 0 gives 1, straight ahead, while 180
    // degrees gives 1 down to -1, the whole sphere.
    const float cz = 1.0f - Random01() * (1.0f - cosMin);
    const float sz = std::sqrt(std::max(0.0f, 1.0f - cz * cz));
    const float phi = 2.0f * kPi * Random01();
    glm::vec3 dir(sz * StableMath::Cos(phi), sz * StableMath::Sin(phi), cz);
    glm::vec3 offset(0.0f);
    if (settings_.radius > 0) {
        // The cube root fills the volume evenly: half the radius holds an eighth of the volume,
        // and a draw of 0.125 gives 0.5.
        offset = dir * (settings_.radius * StableMath::Cbrt(Random01()));
    }
    Particle p;
    // The floor keeps the age / lifetime divisions in ColorOf and SizeOf away from zero.
    p.lifetime = std::max(1e-3f, Between(settings_.lifetime));
    p.size = Between(settings_.size);
    p.color = settings_.startColor;
    const float speed = Between(settings_.speed);
    if (at) {
        p.position = *at + offset;
        p.velocity = dir * speed;
    } else if (settings_.worldSpace) {
        const Transform& t = GetTransform();
        const glm::quat rot = t.Rotation();
        p.position = t.Position() + rot * offset;
        p.velocity = rot * dir * speed;
    } else {
        p.position = offset;
        p.velocity = dir * speed;
    }
    particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
    if (dt < 0) {
        dt = 0;
    }
    // Age and move; drop the dead in place (order does not matter for drawing).
    const glm::vec3 g(0.0f, -9.81f * settings_.gravity, 0.0f);
    // Clamped so that a long step with strong drag stops a particle instead of reversing it.
    const float keep = std::max(0.0f, 1.0f - settings_.drag * dt);
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap and i stays put, so the moved one is still aged in
            // this step.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity = (p.velocity + g * dt) * keep;
        p.position += p.velocity * dt;
        ++i;
    }
    if (!emitting_) {
        return;
    }
    const float duration = std::max(1e-3f, settings_.duration);
    float remaining = dt;
    // Walk the cycle in pieces so a looping system fires each cycle's bursts.
    while (remaining > 0 && emitting_) {
        // A step never crosses the cycle's end. With a duration of 1, cycleTime_ at 0.9 and dt
        // 0.3, a looping system walks 0.1, restarts, then walks 0.2.
        const float step = std::min(remaining, duration - cycleTime_);
        const float end = cycleTime_ + step;
        while (nextBurst_ < settings_.bursts.size() && settings_.bursts[nextBurst_].time <= end) {
            Emit(settings_.bursts[nextBurst_].count);
            ++nextBurst_;
        }
        // The fraction carries over so low rates are not lost: a rate of 10 over 0.25 s gives 2.5,
        // emitting 2 and keeping 0.5, and the next such step emits 3.
        emitCarry_ += settings_.rate * step;
        const int n = Engine::SaturatingCast<int>(emitCarry_);
        emitCarry_ -= static_cast<float>(n);
        Emit(n);
        cycleTime_ = end;
        remaining -= step;
        // The small tolerance ends the cycle even when float rounding leaves cycleTime_ just short
        // of duration.
        if (cycleTime_ >= duration - 1e-6f) {
            if (settings_.looping) {
                cycleTime_ = 0;
                nextBurst_ = 0;
            } else {
                emitting_ = false;
                playing_ = false;
            }
        }
    }
}

void ParticleSystem::SimulateAll(float dt) {
    for (ParticleSystem* s : Registry().Items()) {
        s->Simulate(dt);
    }
}

glm::vec3 ParticleSystem::WorldPosition(const Particle& p) const {
    return settings_.worldSpace ? p.position : GetTransform().TransformPoint(p.position);
}

glm::vec4 ParticleSystem::ColorOf(const Particle& p) const {
    return p.color * settings_.colorOverLife.Evaluate(p.age / p.lifetime);
}

float ParticleSystem::SizeOf(const Particle& p) const {
    const float t = p.age / p.lifetime;
    // With size 0.2 and endSize 0, a particle halfway through its life measures 0.1.
    return p.size * (1.0f + (settings_.endSize - 1.0f) * t);
}

}  // namespace Engine
