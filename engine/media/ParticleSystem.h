#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/media/Gradient.h"

namespace Engine {

// What stopping does to the particles already out.
enum class ParticleStopBehavior : int32_t {
    StopEmitting = 0,          // they live on until their lifetime ends
    StopEmittingAndClear = 1,  // they vanish at once
};

// Small coloured particles emitted from its object and simulated on game time (by the media
// systems, see MediaSystems.h). A cycle lasts `duration`; a looping system repeats it until
// stopped, a one-shot system stops emitting at its end and is alive while particles remain.
// Starting positions and directions come from a random source of its own, so effects never
// change the game's random sequence.
class ParticleSystem : public Component {
  public:
    struct Burst {
        float time = 0;  // seconds into the cycle
        int count = 10;
    };
    struct Settings {
        float duration = 1.0f;
        bool looping = true;
        bool playOnEnable = true;
        glm::vec2 lifetime{1.0f, 1.0f};  // min, max seconds
        glm::vec2 speed{2.0f, 2.0f};     // min, max units per second
        glm::vec2 size{0.2f, 0.2f};      // min, max world units
        glm::vec4 startColor{1.0f};
        Gradient colorOverLife;  // multiplies the start colour along each life
        float endSize = 1.0f;    // size factor at the end of a life (linear from 1)
        float gravity = 0.0f;    // factor of 9.81 units/s^2 downward
        float drag = 0.0f;       // fraction of speed lost per second
        float rate = 10.0f;      // particles per second while emitting
        std::vector<Burst> bursts;
        float spreadAngle = 25.0f;  // degrees around the object's forward; 180 = all round
        float radius = 0.0f;        // particles start within this distance of the object
        int maxParticles = 100;
        bool worldSpace = true;  // false: particles move with the object
        // The picture each particle is drawn with, tinted by its colour ("fx/disc.png"); none:
        // a flat square.
        std::string sprite;
    };
    struct Particle {
        glm::vec3 position{0.0f};  // world, or local to the object when not in world space
        glm::vec3 velocity{0.0f};
        float age = 0;
        float lifetime = 1;
        float size = 0.2f;
        glm::vec4 color{1.0f};
    };

    ParticleSystem();
    explicit ParticleSystem(const Settings& settings);
    ~ParticleSystem() override;

    const Settings& GetSettings() const { return settings_; }
    // Changes take effect at once; a new maximum count at the next play.
    Settings& EditSettings() { return settings_; }

    // Starts a new cycle (nothing when already playing). With children: also every particle
    // system below this object.
    void Play(bool withChildren = true);
    void Stop(ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting,
              bool withChildren = true);
    // Removes every particle; emission goes on if playing.
    void Clear(bool withChildren = true);
    // Emits `count` particles now, playing or not.
    void Emit(int count);
    // Emits `count` particles now from the world point `at` instead of the object (a system
    // in world space that many one-off bursts share).
    void EmitAt(glm::vec3 at, int count);
    // Emitting, or particles still alive (with children: any of them).
    bool IsAlive(bool withChildren = true) const;
    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return emitting_; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& Particles() const { return particles_; }
    // A particle's position in the world.
    glm::vec3 WorldPosition(const Particle& p) const;
    // The colour and size of a particle at its age.
    glm::vec4 ColorOf(const Particle& p) const;
    float SizeOf(const Particle& p) const;

    // Advances this system by `dt` seconds of game time.
    void Simulate(float dt);
    // Advances every enabled particle system.
    static void SimulateAll(float dt);
    static const std::vector<ParticleSystem*>& Enabled();

  protected:
    void OnEnabled() override;
    void OnDisabled() override;

  private:
    void Spawn(const glm::vec3* at = nullptr);
    float Random01();
    float Between(glm::vec2 range) { return range.x + (range.y - range.x) * Random01(); }
    void Unregister();

    Settings settings_;
    std::vector<Particle> particles_;
    float cycleTime_ = 0;
    float emitCarry_ = 0;
    size_t nextBurst_ = 0;
    bool playing_ = false;
    bool emitting_ = false;
    uint32_t rng_;
    size_t registryIndex_ = SIZE_MAX;
};

}  // namespace Engine
