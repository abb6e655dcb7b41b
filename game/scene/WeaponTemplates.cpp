/*
 * Builds object templates for weapons and projectiles out of authored looks. The two public
 * functions prepare the mesh, the materials and a shared copy of the look once, then capture them
 * in a lambda that fills a root object with a behaviour, a "Model" child and whatever else the
 * look asks for. The mesh helpers put simple shapes together in the root's local space, mostly
 * along z with the tip towards +z. The behaviour helpers choose a component by kind, copy the
 * fields it needs and return it as its base type, so that the lambda can set the common fields.
 */
#include "game/scene/WeaponTemplates.h"

#include <memory>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/LayerTable.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StableMath.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/media/Gradient.h"
#include "engine/media/Material.h"
#include "engine/media/Mesh.h"
#include "engine/media/MeshRenderer.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/TrailRenderer.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "game/gameplay/weapon_system/bullet/LavaBulletBehavior.h"
#include "game/gameplay/weapon_system/bullet/LightningBulletBehavior.h"
#include "game/gameplay/weapon_system/bullet/MinigunBulletBehavior.h"
#include "game/gameplay/weapon_system/bullet/ShotgunBulletBehavior.h"
#include "game/gameplay/weapon_system/bullet/ShurikenBulletBehavior.h"
#include "game/gameplay/weapon_system/gun/BowBehavior.h"
#include "game/gameplay/weapon_system/gun/CrowbowBehavior.h"
#include "game/gameplay/weapon_system/gun/LightningMasterBehavior.h"
#include "game/gameplay/weapon_system/gun/ShurikenBehavior.h"
#include "game/gameplay/weapon_system/gun/StaffBehavior.h"

namespace Lanehold {

namespace {

using Engine::Mesh;
namespace Combat = Korvex::Combat;
using Combat::ProjectileKind;
using Combat::ProjectileLook;
using Combat::ProjectileModel;
using Combat::WeaponKind;
using Combat::WeaponLook;
using Combat::WeaponModel;

constexpr glm::vec4 kWhite{1.0f};
constexpr glm::vec4 kSteel{0.78f, 0.8f, 0.86f, 1.0f};
constexpr glm::vec4 kWood{0.45f, 0.3f, 0.18f, 1.0f};

// The rotation (in degrees) is applied first, about the part's own origin, and the move second. A
// part given {0, 0, 0.3} and {90, 0, 0} is therefore turned in place and then set 0.3 along z; its
// position is not swung round.
glm::mat4 At(glm::vec3 position, glm::vec3 euler = glm::vec3(0.0f)) {
    return glm::translate(glm::mat4(1.0f), position) *
           glm::mat4_cast(Engine::Transform::Euler(euler));
}

Mesh Box(glm::vec3 size, glm::vec4 color) {
    return Mesh::Box(size, color);
}

// A four-pointed star lying flat, its points along x and z.
Mesh Star(float size, glm::vec4 color) {
    Mesh m;
    // Two crossing bars, each as long as the star and 0.22 of that wide: for size 0.3 they are 0.3
    // by 0.066.
    m.Append(Box({size, 0.03f, size * 0.22f}, color));
    m.Append(Box({size * 0.22f, 0.03f, size}, color));
    // Turned by 45 degrees, the square has its corners on the x and z axes at about 0.35 of size,
    // short of the points at 0.5. It is 0.005 thicker than the bars, which keeps its top and
    // bottom faces from lying in the same plane as theirs.
    m.Append(Box({size * 0.5f, 0.035f, size * 0.5f}, color), At({0, 0, 0}, {0, 45, 0}));
    m.Append(Mesh::Cylinder(size * 0.08f, 0.05f, 8, kSteel * 0.6f));
    return m;
}

// Lies along z with its origin at the guard: the blade runs forward from 0 to length and the
// handle back from -0.01 to -0.17, so callers place it by the guard.
Mesh Blade(float length, glm::vec4 blade, glm::vec4 handle) {
    Mesh m;
    // A box is centred on its origin, so it moves by half its length to start at the guard: a
    // blade of 0.3 is centred at 0.15.
    m.Append(Box({0.05f, 0.015f, length}, blade), At({0.0f, 0.0f, length * 0.5f}));
    m.Append(Mesh::Cone(0.03f, 0.1f, 4, blade), At({0.0f, 0.0f, length}, {90, 0, 0}));
    m.Append(Box({0.14f, 0.03f, 0.03f}, kSteel * 0.7f));
    m.Append(Box({0.04f, 0.04f, 0.16f}, handle), At({0.0f, 0.0f, -0.09f}));
    return m;
}

// Most models use the main colour for the body and the accent for a detail; the knife has its
// blade in the accent and its handle in the main colour, and the shuriken uses the accent for its
// points. A model value outside the cases gives an empty mesh.
Mesh WeaponMesh(const WeaponLook& look) {
    Mesh m;
    const glm::vec4 c = look.color;
    const glm::vec4 a = look.accentColor;
    switch (look.model) {
        case WeaponModel::Crossbow:
            m.Append(Box({0.1f, 0.1f, 0.62f}, c), At({0.0f, 0.0f, 0.12f}));
            m.Append(Box({0.66f, 0.05f, 0.06f}, c * 0.8f), At({0.0f, 0.02f, 0.38f}));
            m.Append(Box({0.62f, 0.015f, 0.015f}, a), At({0.0f, 0.05f, 0.3f}));
            m.Append(Box({0.05f, 0.05f, 0.36f}, kSteel), At({0.0f, 0.07f, 0.25f}));
            break;
        case WeaponModel::Bow:
            // A tall arc held upright, and its string.
            m.Append(Box({0.06f, 0.34f, 0.06f}, c), At({0.0f, 0.26f, 0.06f}, {-20, 0, 0}));
            // The lower limb mirrors the upper one. Tilted by 20 degrees, each reaches from about
            // 0.10 to 0.42 away from the middle, so both meet the ends of the 0.2 high grip, and
            // the 0.9 string spans the whole bow.
            m.Append(Box({0.06f, 0.34f, 0.06f}, c), At({0.0f, -0.26f, 0.06f}, {20, 0, 0}));
            m.Append(Box({0.07f, 0.2f, 0.07f}, a), At({0.0f, 0.0f, 0.1f}));
            m.Append(Box({0.012f, 0.9f, 0.012f}, kWhite), At({0.0f, 0.0f, -0.02f}));
            break;
        case WeaponModel::Staff:
            m.Append(Mesh::Cylinder(0.035f, 1.25f, 8, c), At({0.0f, 0.0f, 0.0f}));
            m.Append(Mesh::Sphere(0.12f, 10, 8, a), At({0.0f, 0.7f, 0.0f}));
            m.Append(Mesh::Cone(0.08f, 0.14f, 6, c * 0.8f), At({0.0f, 0.56f, 0.0f}));
            break;
        case WeaponModel::Knife:
            m.Append(Blade(0.3f, a, c), At({0.0f, 0.0f, 0.0f}));
            break;
        case WeaponModel::Shuriken:
            // The star is modelled flat, so it is turned by 90 degrees to stand upright in the
            // hand; the thrown one stays flat.
            m.Append(Star(0.3f, a), At({0.0f, 0.0f, 0.05f}, {90, 0, 0}));
            break;
    }
    return m;
}

// Joins the masks of the named layers into one; an empty list gives 0, a mask with no layer in it.
int MaskOf(const std::vector<std::string>& layers) {
    int mask = 0;
    for (const std::string& name : layers) {
        mask |= Engine::LayerTable::Mask(Engine::LayerTable::NameToLayer(name));
    }
    return mask;
}

// The fields are filled after AddComponent has returned, so code that runs inside that call still
// sees the component's defaults. Each case copies just the look fields its behaviour takes.
Combat::BaseGunBehavior& AddBehaviour(Engine::SceneObject& root, const WeaponLook& look) {
    switch (look.behaviour) {
        case WeaponKind::BowBehavior: {
            auto& bow = root.AddComponent<Combat::BowBehavior>();
            bow.bulletDisableTime = look.bulletDisableTime;
            return bow;
        }
        case WeaponKind::CrowbowBehavior: {
            auto& crossbow = root.AddComponent<Combat::CrowbowBehavior>();
            crossbow.bulletDisableTime = look.bulletDisableTime;
            crossbow.bulletStreamAngles = look.bulletStreamAngles;
            return crossbow;
        }
        case WeaponKind::LightningMasterBehavior: {
            auto& lightning = root.AddComponent<Combat::LightningMasterBehavior>();
            lightning.explosionRadius = look.explosionRadius;
            lightning.bulletHeight = look.bulletHeight;
            return lightning;
        }
        case WeaponKind::ShurikenBehavior:
            return root.AddComponent<Combat::ShurikenBehavior>();
        // Leaves the switch for the code below it, which also serves a value outside the
        // enumeration, so that every path returns a behaviour.
        case WeaponKind::StaffBehavior:
            break;
    }
    auto& staff = root.AddComponent<Combat::StaffBehavior>();
    staff.explosionRadius = look.explosionRadius;
    staff.bulletHeight = look.bulletHeight;
    return staff;
}

// Unlit, so scene lighting does not change the effect's colours, and double-sided, so thin parts
// show from behind too. Projectile leaves the colour at white for both the body and the trail; the
// body's colours come from its mesh.
Engine::MaterialRef EffectMaterial(const std::string& name, glm::vec4 color = kWhite) {
    auto material = Engine::Material::Create(name, color);
    material->SetUnlit(true);
    material->SetDoubleSided(true);
    return material;
}

Mesh ProjectileMesh(const ProjectileLook& look) {
    Mesh m;
    const glm::vec4 c = look.color;
    switch (look.model) {
        case ProjectileModel::Bolt:
            // The shaft is 0.5 long and centred at -0.1, so it runs from -0.35 to 0.15, just where
            // the steel head is placed. The arrow is laid out the same way: 0.7 centred at -0.15
            // ends at 0.2.
            m.Append(Box({0.07f, 0.07f, 0.5f}, c), At({0.0f, 0.0f, -0.1f}));
            m.Append(Mesh::Cone(0.07f, 0.16f, 6, kSteel), At({0.0f, 0.0f, 0.15f}, {90, 0, 0}));
            break;
        case ProjectileModel::Arrow:
            m.Append(Box({0.035f, 0.035f, 0.7f}, c), At({0.0f, 0.0f, -0.15f}));
            m.Append(Mesh::Cone(0.06f, 0.16f, 4, kSteel), At({0.0f, 0.0f, 0.2f}, {90, 0, 0}));
            m.Append(Box({0.16f, 0.01f, 0.12f}, kWhite), At({0.0f, 0.0f, -0.45f}));
            m.Append(Box({0.01f, 0.16f, 0.12f}, kWhite), At({0.0f, 0.0f, -0.45f}));
            break;
        case ProjectileModel::FireBall:
            m.Append(Mesh::Sphere(0.24f, 10, 8, c));
            // The paler core is moved forward so that its front reaches 0.1 + 0.15 = 0.25, just
            // through the outer ball's 0.24; centred, it would be hidden inside.
            m.Append(Mesh::Sphere(0.15f, 8, 6, glm::mix(c, kWhite, 0.6f)), At({0.0f, 0.0f, 0.1f}));
            break;
        case ProjectileModel::IceShard:
            // Two five-sided cones of equal radius share the origin and point opposite ways: a
            // long nose forward and a short, paler tail back.
            m.Append(Mesh::Cone(0.13f, 0.34f, 5, c), At({0.0f, 0.0f, 0.0f}, {90, 0, 0}));
            m.Append(Mesh::Cone(0.13f, 0.18f, 5, glm::mix(c, kWhite, 0.4f)),
                     At({0.0f, 0.0f, 0.0f}, {-90, 0, 0}));
            break;
        case ProjectileModel::Lightning: {
            // A jagged strike from the sky down to the target's feet.
            float y = 0.0f;
            float x = 0.0f;
            const float xs[] = {0.18f, -0.22f, 0.2f, -0.16f, 0.14f, -0.1f};
            for (float next : xs) {
                const float length = 0.9f;
                // The tilt from the vertical that carries a piece from x to next over its rise.
                // The first goes from 0 to 0.18 over 0.9, which is about 11.3 degrees.
                const float angle = glm::degrees(Engine::StableMath::Atan2(next - x, length));
                // Each piece is centred between its two ends: the first at x 0.09, y 0.45. A
                // slanted piece spans more than its rise (about 0.92 for the first, 0.99 for the
                // third), which the added 0.08 largely makes up, so the joints stay closed.
                m.Append(Box({0.1f, length + 0.08f, 0.1f}, c),
                         At({(x + next) * 0.5f, y + length * 0.5f, 0.0f}, {0, 0, -angle}));
                // Moves on only after the piece is placed, since its centre needs the old x and y.
                // Six pieces of 0.9 bring the strike to a height of 5.4.
                x = next;
                y += length;
            }
            // With radius and height both 0.3, the glow rests on y 0, where the strike lands.
            m.Append(Mesh::Sphere(0.3f, 8, 6, glm::mix(c, kWhite, 0.5f)), At({0.0f, 0.3f, 0.0f}));
            break;
        }
        case ProjectileModel::Shuriken:
            m.Append(Star(0.24f, c));
            break;
        case ProjectileModel::Knife:
            m.Append(Blade(0.32f, c, kWood), At({0.0f, 0.0f, -0.1f}));
            break;
    }
    return m;
}

// A single burst of 18 sparks with no steady stream, within the limit of 24. It neither loops nor
// plays on enable, so it has to be started explicitly for each strike.
Engine::ParticleSystem::Settings StrikeSparks(glm::vec4 color) {
    Engine::ParticleSystem::Settings s;
    s.looping = false;
    s.playOnEnable = false;
    s.duration = 0.25f;
    s.rate = 0.0f;
    s.bursts = {{0.0f, 18}};
    s.lifetime = {0.2f, 0.45f};
    s.speed = {2.0f, 4.5f};
    s.size = {0.08f, 0.16f};
    s.endSize = 0.3f;
    s.startColor = color;
    s.spreadAngle = 180.0f;
    s.drag = 2.5f;
    s.maxParticles = 24;
    return s;
}

// The model is passed in because some behaviours keep a pointer to it; it must already exist and
// should live as long as the root.
Combat::PlayerBulletBehavior& AddProjectileBehaviour(Engine::SceneObject& root,
                                                     const ProjectileLook& look,
                                                     Engine::SceneObject& model) {
    switch (look.behaviour) {
        case ProjectileKind::ShotgunBulletBehavior: {
            auto& arrow = root.AddComponent<Combat::ShotgunBulletBehavior>();
            arrow.graphicsTransform = &model;
            return arrow;
        }
        case ProjectileKind::MinigunBulletBehavior:
            return root.AddComponent<Combat::MinigunBulletBehavior>();
        case ProjectileKind::LavaBulletBehavior: {
            auto& ball = root.AddComponent<Combat::LavaBulletBehavior>();
            ball.isIce = look.isIce;
            return ball;
        }
        case ProjectileKind::LightningBulletBehavior: {
            auto& strike = root.AddComponent<Combat::LightningBulletBehavior>();
            // The sparks get a child of their own so that they can sit 0.5 above the root without
            // moving the strike itself.
            Engine::SceneObject& sparks =
                root.GetWorld().CreateObject("Sparks", &root.GetTransform());
            sparks.GetTransform().SetLocalPosition({0.0f, 0.5f, 0.0f});
            strike.particle =
                &sparks.AddComponent<Engine::ParticleSystem>(StrikeSparks(look.color));
            return strike;
        }
        case ProjectileKind::ShurikenBulletBehavior: {
            auto& star = root.AddComponent<Combat::ShurikenBulletBehavior>();
            star.modelProjectile = &model;
            return star;
        }
        // The plain kind, and a value outside the enumeration, get the base behaviour below.
        case ProjectileKind::PlayerBulletBehavior:
            break;
    }
    return root.AddComponent<Combat::PlayerBulletBehavior>();
}

}  // namespace

Engine::ObjectTemplate WeaponTemplates::Weapon(const WeaponLook& look) {
    Engine::MeshRef mesh = Engine::Share(WeaponMesh(look));
    Engine::MaterialRef material = Engine::Material::Create(look.name, kWhite);
    // The lambda may run long after the caller's look is gone, so it holds its own copy; being
    // shared and const, that copy serves every object built from the template.
    auto shared = std::make_shared<const WeaponLook>(look);
    return Engine::ObjectTemplate(look.name, [mesh, material, shared](Engine::SceneObject& root) {
        Combat::BaseGunBehavior& gun = AddBehaviour(root, *shared);
        // Layer names are looked up when an object is built, not when the template is made, so the
        // layer table has to know them by then.
        gun.targetLayers = MaskOf(shared->targetLayers);
        gun.upgradeParticleOffset = shared->upgradeParticleOffset;
        gun.upgradeParticleSize = shared->upgradeParticleSize;
        Engine::World& world = root.GetWorld();
        Engine::SceneObject& model = world.CreateObject("Model", &root.GetTransform());
        model.AddComponent<Engine::MeshRenderer>(mesh, material);
        // The muzzle hangs on the root beside the model, so changing the model's transform does
        // not shift the point shots leave from.
        Engine::SceneObject& muzzle = world.CreateObject("ShootPoint", &root.GetTransform());
        muzzle.GetTransform().SetLocalPosition(shared->muzzleOffset);
        gun.shootPoint = &muzzle;
    });
}

Engine::ObjectTemplate WeaponTemplates::Projectile(const ProjectileLook& look) {
    Engine::MeshRef mesh = Engine::Share(ProjectileMesh(look));
    Engine::MaterialRef material = EffectMaterial(look.name);
    // The trail material doubles as the switch for the trail: with trailTime 0 it stays null, no
    // TrailRenderer is added and the behaviour's trailRenderer is set to null.
    Engine::MaterialRef trailMaterial =
        look.trailTime > 0.0f ? EffectMaterial(look.name + " Trail") : nullptr;
    auto shared = std::make_shared<const ProjectileLook>(look);
    return Engine::ObjectTemplate(
        look.name, [mesh, material, trailMaterial, shared](Engine::SceneObject& root) {
            const ProjectileLook& l = *shared;
            root.SetLayer(Engine::LayerTable::NameToLayer("HeroProjectile"));
            root.AddComponent<Engine::SphereCollider>(l.radius).SetTrigger(true);
            root.AddComponent<Engine::RigidBody>();
            Engine::World& world = root.GetWorld();
            Engine::SceneObject& model = world.CreateObject("Model", &root.GetTransform());
            model.AddComponent<Engine::MeshRenderer>(mesh, material);
            Engine::TrailRenderer* trail = nullptr;
            if (trailMaterial) {
                trail = &root.AddComponent<Engine::TrailRenderer>();
                trail->SetSharedMaterial(trailMaterial);
                trail->SetTime(l.trailTime);
                trail->SetWidths(l.trailWidth, 0.0f);
                trail->SetMinDistance(0.08f);
                trail->SetMaxPoints(24);
            }
            // Comes last because it needs the model, and the trail pointer has to be known, before
            // the behaviour can be wired to them.
            AddProjectileBehaviour(root, l, model).trailRenderer = trail;
        });
}

}  // namespace Lanehold
