/*
 * Turns effect records into object templates for particle systems, trails and a ring mesh, and
 * hands them to a particles controller. Author drives it: it makes a template for each record,
 * then registers the plain one-shot effects with the hit emitter on the controller's object, and
 * sets up the ring last. The template builders capture their data, meshes and materials by shared
 * pointer, so they do not depend on the database staying alive.
 */
#include "game/scene/ParticleTemplates.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/media/Material.h"
#include "engine/media/Mesh.h"
#include "engine/media/MeshRenderer.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/TrailRenderer.h"
#include "game/gameplay/extra_components/particle_system/HitParticles.h"
#include "game/gameplay/extra_components/particle_system/ParticlesController.h"
#include "game/gameplay/extra_components/particle_system/TrailParticleBehaviour.h"

namespace Lanehold {

namespace {

// Double sided, so that flat shapes such as the ring and the trails show from either side. Each
// call makes a new material; sharing comes from capturing the result in a template.
Engine::MaterialRef EffectMaterial(const std::string& name) {
    auto material = Engine::Material::Create(name);
    material->SetUnlit(true);
    material->SetDoubleSided(true);
    return material;
}

}  // namespace

Engine::ObjectTemplate ParticleTemplates::Effect(const Korvex::ParticleData& data) {
    // A copy, because the builder can run after the caller's record is gone. Copies of the builder
    // share this one instead of duplicating the record.
    auto shared = std::make_shared<const Korvex::ParticleData>(data);
    // One material serves the trails of all the effect's instances. It stays null for an effect
    // without trails, whose builder returns before using it.
    Engine::MaterialRef trailMaterial =
        shared->trails.empty() ? nullptr : EffectMaterial(data.particleName + " Trail");
    return Engine::ObjectTemplate(data.particleName, [shared,
                                                      trailMaterial](Engine::SceneObject& root) {
        Engine::World& world = root.GetWorld();
        for (size_t i = 0; i < shared->systems.size(); ++i) {
            // Three systems end up on the root, "System 1" and "System 2". Child systems are
            // therefore numbered from 1, the trails below from 0.
            Engine::SceneObject& holder =
                i == 0 ? root
                       : world.CreateObject("System " + std::to_string(i), &root.GetTransform());
            holder.AddComponent<Engine::ParticleSystem>(shared->systems[i]);
        }
        if (shared->trails.empty()) {
            return;
        }
        auto& behaviour = root.AddComponent<Korvex::TrailParticleBehaviour>();
        for (size_t i = 0; i < shared->trails.size(); ++i) {
            const Korvex::ParticleTrailData& t = shared->trails[i];
            Engine::SceneObject& holder =
                world.CreateObject("Trail " + std::to_string(i), &root.GetTransform());
            auto& trail = holder.AddComponent<Engine::TrailRenderer>();
            trail.SetSharedMaterial(trailMaterial);
            trail.SetTime(t.time);
            trail.SetWidths(t.startWidth, t.endWidth);
            trail.SetMinDistance(t.minDistance);
            trail.SetColors(t.colors);
            behaviour.trails.emplace_back(&trail);
        }
    });
}

Engine::ObjectTemplate ParticleTemplates::Ring(const Korvex::RingEffectData& data) {
    // Made once and captured, so all rings from this template draw the same mesh and material. A
    // colour set on the material would change them all.
    Engine::MeshRef mesh =
        Engine::Share(Engine::Mesh::Ring(data.innerRadius, data.outerRadius, 32));
    Engine::MaterialRef material = EffectMaterial("Ring Effect");
    return Engine::ObjectTemplate("Ring Effect", [mesh, material](Engine::SceneObject& root) {
        root.AddComponent<Engine::MeshRenderer>(mesh, material);
    });
}

void ParticleTemplates::Author(Korvex::ParticlesController& controller,
                               const Korvex::ParticlesDatabase& database) {
    // Emptied first, so that the list holds just the database's records, in their order.
    controller.particles.clear();
    for (const Korvex::ParticleData& data : database.particles) {
        controller.particles.emplace_back(data.particleName, Effect(data), data.specialBehaviour);
    }
    // The hits' bursts (effects without trails or a behaviour of their own, played once) are
    // emitted into one system per kind beside the controller.
    auto* hits = controller.Object().GetComponent<Korvex::HitParticles>();
    if (!hits) {
        hits = &controller.Object().AddComponent<Korvex::HitParticles>();
    }
    for (const Korvex::ParticleData& data : database.particles) {
        // One looping system is enough to keep an effect out, while a record with no systems
        // passes, as none_of is true for an empty range. The effects added here also keep their
        // templates in the controller's list. The key is the hash of the name, so callers have to
        // use the same GetHash.
        const bool once = std::none_of(data.systems.begin(), data.systems.end(),
                                       [](const auto& s) { return s.looping; });
        if (once && data.trails.empty() && !data.specialBehaviour) {
            hits->AddKind(Korvex::ParticlesController::GetHash(data.particleName), data);
        }
    }
    Korvex::RingEffectController& ring = controller.ringEffectController;
    ring.isActive = database.ringEffect.isActive;
    ring.ringEffectTemplate = Ring(database.ringEffect);
    ring.defaultGradient = database.ringEffect.defaultGradient;
}

}  // namespace Lanehold
