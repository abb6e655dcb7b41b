/*
 * Builds the heroes out of primitive shapes, as two separate kinds of template: a common body with
 * its behaviour, sensor and shadow, and a model for each authored look. A look's shape picks the
 * parts that are merged into one mesh, which is made once with its material and then shared by the
 * models built from that template. The clips move a child figure and not the model's root, and the
 * weapon holders hang under that figure, so they follow its size and its recoil. RegisterAll puts
 * the models, weapons and projectiles in the library, while the body comes straight from Hero().
 */
#include "game/scene/HeroTemplates.h"

#include <cmath>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/LayerTable.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StableMath.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/media/Animator.h"
#include "engine/media/Material.h"
#include "engine/media/Mesh.h"
#include "engine/media/MeshRenderer.h"
#include "engine/physics/SphereCollider.h"
#include "game/gameplay/characters/CharacterBehaviour.h"
#include "game/gameplay/characters/CharacterGraphics.h"
#include "game/gameplay/characters/EnemyDetector.h"
#include "game/gameplay/characters/HeroTemplateLibrary.h"
#include "game/scene/WeaponTemplates.h"

namespace Lanehold {

namespace {

using Engine::Mesh;
using Korvex::Combat::CharacterGraphics;
using Korvex::Combat::HeroLook;
using Korvex::Combat::HeroShape;

// As a material colour, white lets the colours stored in the mesh through unchanged.
constexpr glm::vec4 kWhite{1.0f};
constexpr glm::vec4 kDark{0.16f, 0.15f, 0.18f, 1.0f};
constexpr glm::vec4 kShadow{0.1f, 0.1f, 0.12f, 1.0f};

// The part is turned about its own origin first and moved afterwards, so the position holds
// whatever the angles are.
glm::mat4 At(glm::vec3 position, glm::vec3 euler = glm::vec3(0.0f)) {
    return glm::translate(glm::mat4(1.0f), position) *
           glm::mat4_cast(Engine::Transform::Euler(euler));
}

Mesh Box(glm::vec3 size, glm::vec4 color) {
    return Mesh::Box(size, color);
}

// Legs, a torso and a head of the given colours, feet on the origin, facing +z.
void AddBasics(Mesh& m, const HeroLook& l, float torsoWidth, float legGap) {
    // Boxes are centred on their position, so a leg 0.62 high at 0.31 stands on the ground. The
    // torso then covers 0.625 to 1.175 and the head 1.17 to 1.51; a change to one height needs the
    // parts above it moved as well.
    m.Append(Box({0.17f, 0.62f, 0.2f}, l.bodyColor * 0.7f), At({-legGap, 0.31f, 0.0f}));
    m.Append(Box({0.17f, 0.62f, 0.2f}, l.bodyColor * 0.7f), At({legGap, 0.31f, 0.0f}));
    m.Append(Box({torsoWidth, 0.55f, 0.3f}, l.bodyColor), At({0.0f, 0.9f, 0.0f}));
    m.Append(Mesh::Sphere(0.17f, 10, 8, l.skinColor), At({0.0f, 1.34f, 0.02f}));
    // Eyes, so the facing reads from above.
    m.Append(Box({0.05f, 0.04f, 0.03f}, kDark), At({-0.06f, 1.37f, 0.16f}));
    m.Append(Box({0.05f, 0.04f, 0.03f}, kDark), At({0.06f, 1.37f, 0.16f}));
}

// The arms mirror each other: the sideways offset and the last angle change sign, the forward tilt
// does not. The spread has to suit the torso. The knight's reaches 0.25 to each side, and an arm
// at 0.33 with half its width of 0.06 begins at 0.27, before the tilt.
void AddArms(Mesh& m, glm::vec4 color, float spread) {
    m.Append(Box({0.12f, 0.46f, 0.14f}, color), At({-spread, 0.92f, 0.06f}, {-30, 0, 6}));
    m.Append(Box({0.12f, 0.46f, 0.14f}, color), At({spread, 0.92f, 0.06f}, {-30, 0, -6}));
}

// Everything goes into one mesh with its colours in the vertices, so a hero needs a single
// renderer and material. The look's size is not applied here but as the figure's scale in Model. A
// shape without a case would give an empty mesh.
Mesh Figure(const HeroLook& l) {
    Mesh m;
    switch (l.shape) {
        case HeroShape::Knight:
            AddBasics(m, l, 0.5f, 0.13f);
            AddArms(m, l.bodyColor, 0.33f);
            // Pauldrons, a belt and a helmet with a crest.
            m.Append(Box({0.22f, 0.12f, 0.32f}, l.trimColor),
                     At({-0.33f, 1.16f, 0.0f}, {0, 0, 15}));
            m.Append(Box({0.22f, 0.12f, 0.32f}, l.trimColor),
                     At({0.33f, 1.16f, 0.0f}, {0, 0, -15}));
            m.Append(Box({0.52f, 0.08f, 0.32f}, l.trimColor), At({0.0f, 0.66f, 0.0f}));
            m.Append(Mesh::Cylinder(0.19f, 0.16f, 10, l.bodyColor * 0.85f),
                     At({0.0f, 1.45f, 0.0f}));
            m.Append(Box({0.05f, 0.14f, 0.3f}, l.trimColor), At({0.0f, 1.58f, 0.0f}));
            break;
        case HeroShape::Ranger:
            AddBasics(m, l, 0.38f, 0.1f);
            AddArms(m, l.bodyColor, 0.26f);
            // Hood and a cape down the back.
            m.Append(Mesh::Cone(0.21f, 0.36f, 8, l.trimColor), At({0.0f, 1.36f, -0.03f}));
            // The figure faces +z, so its back is at minus z. The torso ends at -0.15 and the
            // cape, 0.05 thick around -0.2, hangs just behind it.
            m.Append(Box({0.42f, 0.7f, 0.05f}, l.trimColor), At({0.0f, 0.86f, -0.2f}, {8, 0, 0}));
            m.Append(Box({0.08f, 0.4f, 0.12f}, kDark), At({0.12f, 0.98f, -0.24f}, {0, 0, 20}));
            break;
        case HeroShape::Robed:
        case HeroShape::Sage: {
            // The two robed shapes share the body and differ in the width of the robe and in what
            // they wear on the head.
            const bool sage = l.shape == HeroShape::Sage;
            // The cone takes the place of the legs, so AddBasics is not used; the torso, head and
            // eyes are added here, the head and eyes 0.01 lower than there.
            m.Append(Mesh::Cone(sage ? 0.44f : 0.36f, 1.2f, 10, l.bodyColor), At({0, 0, 0}));
            m.Append(Box({0.36f, 0.34f, 0.26f}, l.bodyColor), At({0.0f, 1.0f, 0.0f}));
            m.Append(Mesh::Sphere(0.17f, 10, 8, l.skinColor), At({0.0f, 1.33f, 0.02f}));
            m.Append(Box({0.05f, 0.04f, 0.03f}, kDark), At({-0.06f, 1.36f, 0.16f}));
            m.Append(Box({0.05f, 0.04f, 0.03f}, kDark), At({0.06f, 1.36f, 0.16f}));
            AddArms(m, l.bodyColor, 0.24f);
            m.Append(Box({0.4f, 0.06f, 0.3f}, l.trimColor), At({0.0f, 0.8f, 0.0f}));
            if (sage) {
                // A tall collar and a crest.
                m.Append(Box({0.5f, 0.3f, 0.06f}, l.trimColor), At({0.0f, 1.3f, -0.16f}));
                m.Append(Mesh::Cone(0.1f, 0.3f, 6, l.trimColor), At({0.0f, 1.48f, 0.0f}));
            } else {
                // The pointed hat with its brim.
                m.Append(Mesh::Cylinder(0.3f, 0.03f, 12, l.trimColor), At({0.0f, 1.45f, 0.0f}));
                m.Append(Mesh::Cone(0.19f, 0.5f, 10, l.trimColor),
                         At({0.0f, 1.46f, 0.0f}, {-12, 0, 0}));
            }
            break;
        }
        case HeroShape::Hooded:
            AddBasics(m, l, 0.36f, 0.1f);
            AddArms(m, l.bodyColor, 0.25f);
            // A cowl and a scarf.
            m.Append(Mesh::Sphere(0.21f, 8, 6, l.bodyColor * 0.8f), At({0.0f, 1.38f, -0.04f}));
            m.Append(Box({0.34f, 0.1f, 0.32f}, l.trimColor), At({0.0f, 1.16f, 0.0f}));
            m.Append(Box({0.1f, 0.34f, 0.04f}, l.trimColor), At({0.1f, 0.98f, -0.17f}, {0, 0, 10}));
            break;
        case HeroShape::Ninja:
            AddBasics(m, l, 0.36f, 0.11f);
            AddArms(m, l.bodyColor, 0.26f);
            // Mask and headband with its tails.
            m.Append(Box({0.3f, 0.1f, 0.3f}, l.bodyColor), At({0.0f, 1.28f, 0.02f}));
            // Half of 0.36 is 0.18, a little more than the head's radius of 0.17, so the band
            // stands out of the sphere and does not sink into it.
            m.Append(Box({0.36f, 0.06f, 0.36f}, l.trimColor), At({0.0f, 1.44f, 0.0f}));
            m.Append(Box({0.05f, 0.05f, 0.3f}, l.trimColor),
                     At({0.06f, 1.42f, -0.28f}, {-20, 10, 0}));
            m.Append(Box({0.36f, 0.06f, 0.32f}, l.trimColor), At({0.0f, 0.66f, 0.0f}));
            break;
    }
    return m;
}

// A gentle settle into the stance.
void AddIdleClip(Engine::Animator& animator) {
    animator.AddClip(CharacterGraphics::ANIMATOR_STATE_IDLE, 0.3f,
                     [](Engine::Transform& t, float s) {
                         // Falls from 1 at the start to 0 at the clip's end, so the figure begins
                         // 0.04 up, is at 0.02 halfway and ends on the ground. The divisor must
                         // stay equal to the clip's length.
                         const float k = 1.0f - s / 0.3f;
                         t.SetLocalPosition({0.0f, 0.04f * k, 0.0f});
                         // The identity rotation, w first. It is written so that a lean left by a
                         // shoot clip cut short does not stay.
                         t.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
                     });
}

// A recoil for the shooters, a raised cast for the robed ones.
void AddShootClip(Engine::Animator& animator, bool caster) {
    animator.AddClip(CharacterGraphics::ANIMATOR_TRIGGER_SHOOT, 0.22f,
                     [caster](Engine::Transform& t, float s) {
                         // Half a sine wave over the clip: 0 at the start, 1 at 0.11 and back to 0
                         // at 0.22, so the figure ends where it began. As above, the divisor is
                         // the clip's length.
                         const float k = Engine::StableMath::Sin(3.14159265f * s / 0.22f);
                         if (caster) {
                             t.SetLocalPosition({0.0f, 0.08f * k, 0.04f * k});
                             t.SetLocalRotation(Engine::Transform::Euler({-10.0f * k, 0, 0}));
                         } else {
                             // Minus z is backwards for the figure, so a shooter is pushed back by
                             // up to 0.1, where a caster rises and moves forward.
                             t.SetLocalPosition({0.0f, 0.0f, -0.1f * k});
                             t.SetLocalRotation(Engine::Transform::Euler({-8.0f * k, 0, 0}));
                         }
                     });
}

// The offset is in the parent's space, so a holder under the figure is scaled and moved along with
// it.
Engine::SceneObject& Holder(Engine::SceneObject& parent, const char* name, glm::vec3 at) {
    Engine::SceneObject& holder = parent.GetWorld().CreateObject(name, &parent.GetTransform());
    holder.GetTransform().SetLocalPosition(at);
    return holder;
}

}  // namespace

// The body carries no look of its own; figure, clips and weapon holders belong to the Model
// templates.
Engine::ObjectTemplate HeroTemplates::Hero() {
    return Engine::ObjectTemplate(kHeroName, [](Engine::SceneObject& root) {
        auto& hero = root.AddComponent<Korvex::Combat::CharacterBehaviour>();
        Engine::World& world = root.GetWorld();
        // The sensor is a child so that it can have a layer apart from the root's. Its sphere is a
        // trigger, which notices what enters without pushing it, and the detector sits on the same
        // object as the sphere.
        Engine::SceneObject& sensor = world.CreateObject("Sensor", &root.GetTransform());
        sensor.SetLayer(Engine::LayerTable::NameToLayer("Sensor"));
        sensor.AddComponent<Engine::SphereCollider>(kDefaultRange).SetTrigger(true);
        hero.enemyDetector = &sensor.AddComponent<Korvex::Combat::EnemyDetector>();
        // A soft shadow under the figure.
        Engine::SceneObject& shadow = world.CreateObject("Shadow", &root.GetTransform());
        // Lifted by 0.01 so that the disc does not lie in the same plane as the ground at height
        // 0.
        shadow.GetTransform().SetLocalPosition({0.0f, 0.01f, 0.0f});
        auto& renderer = shadow.AddComponent<Engine::MeshRenderer>(
            Engine::Share(Mesh::Cylinder(0.34f, 0.02f, 12, kWhite)),
            Engine::Material::Create("Hero Shadow", kShadow));
        renderer.SharedMaterial()->SetUnlit(true);
        // After the ground at -100 and the walls at -50, but before what is drawn at 0.
        renderer.SetDrawOrder(-40);
    });
}

Engine::ObjectTemplate HeroTemplates::Model(const HeroLook& look) {
    // The mesh and the material are made here, outside the template's function, so building
    // another hero of this look only shares them.
    Engine::MeshRef mesh = Engine::Share(Figure(look));
    Engine::MaterialRef material = Engine::Material::Create(look.name, kWhite);
    const bool caster = look.shape == HeroShape::Robed || look.shape == HeroShape::Sage;
    // Taken out as a value, like the caster flag, so that the function does not hold on to the
    // look passed in.
    const float size = look.size;
    return Engine::ObjectTemplate(look.name, [mesh, material, caster,
                                              size](Engine::SceneObject& root) {
        auto& graphics = root.AddComponent<CharacterGraphics>();
        Engine::World& world = root.GetWorld();
        Engine::SceneObject& figure = world.CreateObject("Figure", &root.GetTransform());
        // The holders are children of the figure and scale with it: at a size of 1.2 the minigun
        // holder, set at 0.9, ends up 1.08 high.
        figure.GetTransform().SetLocalScale(glm::vec3(size));
        graphics.meshRenderer = &figure.AddComponent<Engine::MeshRenderer>(mesh, material);
        // The animator belongs on the figure, since the clips overwrite local position and
        // rotation outright; on the root they would undo the hero's placement. They leave the
        // scale alone, so the size set above survives.
        auto& animator = figure.AddComponent<Engine::Animator>();
        AddIdleClip(animator);
        AddShootClip(animator, caster);
        graphics.characterAnimator = &animator;
        Engine::SceneObject& weapons = Holder(figure, "Weapons", {0.0f, 0.0f, 0.0f});
        graphics.weaponsTransform = &weapons;
        // Held at the chest in both hands, in the left hand, and in the right.
        graphics.minigunHolderTransform = &Holder(weapons, "MinigunHolder", {0.0f, 0.9f, 0.3f});
        graphics.shootGunHolderTransform =
            &Holder(weapons, "ShootGunHolder", {-0.28f, 0.92f, 0.26f});
        graphics.rocketHolderTransform = &Holder(weapons, "RocketHolder", {0.34f, 0.62f, 0.18f});
        graphics.teslaHolderTransform = &Holder(weapons, "TeslaHolder", {0.3f, 0.9f, 0.26f});
    });
}

void HeroTemplates::RegisterAll(const Korvex::Combat::HeroLooksDatabase& looks) {
    using Korvex::Combat::HeroTemplateLibrary;
    for (const HeroLook& look : looks.models) {
        // Each look's mesh is built during this call, so the cost is paid at registration and not
        // when a hero appears.
        HeroTemplateLibrary::Register(Model(look));
    }
    for (const auto& weapon : looks.weapons) {
        HeroTemplateLibrary::Register(WeaponTemplates::Weapon(weapon));
    }
    for (const auto& projectile : looks.projectiles) {
        HeroTemplateLibrary::Register(WeaponTemplates::Projectile(projectile));
    }
}

}  // namespace Lanehold
