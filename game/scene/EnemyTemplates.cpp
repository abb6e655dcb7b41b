/*
 * Turns the authored look of each enemy type into an object template and registers it with the
 * enemy template library. Making a template does the costly work once: it copies the look, builds
 * the vertex meshes and, for ranged enemies, makes a bullet template. The stored builder runs
 * later, for each new copy, and adds the collider, behaviour, model, clips, shadow, health bar and
 * element icon to an empty root. Copies share meshes and the element configuration, while their
 * objects and components are their own. The camera angle is fixed into the template, so the bars
 * of all copies are turned for that one angle.
 */
#include "game/scene/EnemyTemplates.h"

#include <cmath>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/LayerTable.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StableMath.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/media/Animator.h"
#include "engine/media/Material.h"
#include "engine/media/Mesh.h"
#include "engine/media/MeshRenderer.h"
#include "engine/media/ParticleSystem.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rectangle.h"
#include "game/gameplay/data/HealthbarBehaviour.h"
#include "game/gameplay/enemy/BoomingEnemyBehavior.h"
#include "game/gameplay/enemy/EnemyBulletBehavior.h"
#include "game/gameplay/enemy/EnemyTemplateLibrary.h"
#include "game/gameplay/enemy/NormalEnemyBehavior.h"
#include "game/gameplay/enemy/RangedEnemyBehavior.h"
#include "game/gameplay/ui/UIElemental.h"

namespace Lanehold {

namespace {

namespace Ui = Engine::Ui;
using Engine::Mesh;
using Korvex::Combat::BaseEnemyBehavior;
using Korvex::Combat::EnemyType;

using Korvex::Combat::EnemyKind;
using Korvex::Combat::EnemyLook;
using Korvex::Combat::EnemyShape;
using Shape = EnemyShape;

// Vertex colours: white lets the tint of the renderer's material through as it is, while the shirt
// and trousers shades darken that tint within the same mesh.
constexpr glm::vec4 kWhite{1.0f};
constexpr glm::vec4 kShirt{0.78f, 0.78f, 0.86f, 1.0f};
constexpr glm::vec4 kTrousers{0.55f, 0.55f, 0.66f, 1.0f};
constexpr glm::vec4 kShadow{0.16f, 0.22f, 0.12f, 1.0f};
constexpr int kShadowOrder = -40;
constexpr float kBarWidth = 120.0f;
constexpr float kBarHeight = 16.0f;
// Canvas units to world units: a bar of 120 by 16 becomes 1.2 by 0.16 in the world, and the 46
// unit badge becomes 0.46.
constexpr float kBarScale = 0.01f;
constexpr float kBadgeSize = 46.0f;

glm::mat4 At(glm::vec3 position, glm::vec3 euler = glm::vec3(0.0f)) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), position);
    // The part is turned about its own origin first and moved afterwards, so changing an angle
    // leaves the position where it was.
    return m * glm::mat4_cast(Engine::Transform::Euler(euler));
}

// The body (tinted by the skin colour) and the accent (tinted by the element) of a shape, both
// standing on the origin and facing +z.
void BuildShape(Shape shape, Mesh& body, Mesh& accent) {
    const auto box = [](glm::vec3 s, glm::vec4 c) { return Mesh::Box(s, c); };
    switch (shape) {
        case Shape::Walker:
        case Shape::Runner: {
            const bool runner = shape == Shape::Runner;
            // The runner shares the walker's parts but leans 18 degrees instead of 6. Its head is
            // moved further forward to stay above the tilted torso, and its arms are longer.
            const float lean = runner ? 18.0f : 6.0f;
            body.Append(box({0.18f, 0.7f, 0.2f}, kTrousers), At({-0.13f, 0.35f, 0.0f}));
            body.Append(box({0.18f, 0.7f, 0.2f}, kTrousers), At({0.13f, 0.35f, 0.0f}));
            // The shirt carries the element's colour.
            accent.Append(box({0.52f, 0.6f, 0.3f}, kWhite), At({0.0f, 1.0f, 0.03f}, {lean, 0, 0}));
            body.Append(Mesh::Sphere(0.2f, 8, 6, kWhite), At({0.0f, 1.48f, runner ? 0.2f : 0.1f}));
            // Arms reaching for the base.
            const float reach = runner ? 0.72f : 0.6f;
            body.Append(box({0.12f, 0.12f, reach}, kWhite), At({-0.32f, 1.18f, 0.3f}, {8, 0, 0}));
            body.Append(box({0.12f, 0.12f, reach}, kWhite), At({0.32f, 1.18f, 0.3f}, {-4, 0, 0}));
            if (runner) {
                accent.Append(Mesh::Cone(0.08f, 0.22f, 6, kWhite), At({0.0f, 1.62f, 0.16f}));
            }
            break;
        }
        case Shape::Brute:
        case Shape::Armoured: {
            const bool armoured = shape == Shape::Armoured;
            body.Append(box({0.26f, 0.65f, 0.28f}, kTrousers), At({-0.18f, 0.33f, 0.0f}));
            body.Append(box({0.26f, 0.65f, 0.28f}, kTrousers), At({0.18f, 0.33f, 0.0f}));
            accent.Append(box({0.8f, 0.72f, 0.48f}, kWhite), At({0.0f, 1.0f, 0.0f}));
            body.Append(Mesh::Sphere(0.19f, 8, 6, kWhite), At({0.0f, 1.5f, 0.12f}));
            body.Append(box({0.2f, 0.62f, 0.2f}, kWhite), At({-0.52f, 0.92f, 0.08f}));
            body.Append(box({0.2f, 0.62f, 0.2f}, kWhite), At({0.52f, 0.92f, 0.08f}));
            // Shoulder plates.
            accent.Append(box({0.32f, 0.16f, 0.4f}, kWhite), At({-0.5f, 1.32f, 0.0f}, {0, 0, 12}));
            accent.Append(box({0.32f, 0.16f, 0.4f}, kWhite), At({0.5f, 1.32f, 0.0f}, {0, 0, -12}));
            if (armoured) {
                // The plate is 0.04 wider and deeper than the torso, so it stands out by 0.02 on
                // each side instead of sharing a surface with it. It belongs to the body mesh and
                // so takes the skin tint, not the element's.
                body.Append(box({0.84f, 0.3f, 0.52f}, kShirt), At({0.0f, 1.05f, 0.0f}));
                accent.Append(Mesh::Cone(0.22f, 0.2f, 6, kWhite), At({0.0f, 1.62f, 0.12f}));
            }
            break;
        }
        case Shape::Bloater: {
            body.Append(box({0.16f, 0.5f, 0.18f}, kTrousers), At({-0.16f, 0.25f, 0.0f}));
            body.Append(box({0.16f, 0.5f, 0.18f}, kTrousers), At({0.16f, 0.25f, 0.0f}));
            // The belly has a radius of 0.48, which is what the wider 0.5 used for this shape's
            // collider and shadow has to cover. Change them together.
            accent.Append(Mesh::Sphere(0.48f, 10, 8, kWhite), At({0.0f, 0.92f, 0.05f}));
            body.Append(Mesh::Sphere(0.17f, 8, 6, kWhite), At({0.0f, 1.48f, 0.08f}));
            // The fuse on its back and blisters on the belly.
            accent.Append(Mesh::Cylinder(0.05f, 0.3f, 6, kWhite), At({0.0f, 1.42f, -0.25f}));
            accent.Append(Mesh::Sphere(0.1f, 6, 4, kWhite), At({0.0f, 1.6f, -0.25f}));
            body.Append(Mesh::Sphere(0.12f, 6, 4, kWhite), At({0.2f, 0.95f, 0.45f}));
            body.Append(Mesh::Sphere(0.1f, 6, 4, kWhite), At({-0.22f, 0.78f, 0.42f}));
            break;
        }
        case Shape::Spitter: {
            body.Append(box({0.18f, 0.62f, 0.2f}, kTrousers), At({-0.13f, 0.31f, 0.0f}));
            body.Append(box({0.18f, 0.62f, 0.2f}, kTrousers), At({0.13f, 0.31f, 0.0f}));
            accent.Append(box({0.5f, 0.56f, 0.34f}, kWhite), At({0.0f, 0.9f, 0.0f}, {25, 0, 0}));
            body.Append(Mesh::Sphere(0.22f, 8, 6, kWhite), At({0.0f, 1.28f, 0.25f}));
            // Poison sacs on the back, a spout at the mouth.
            accent.Append(Mesh::Sphere(0.18f, 6, 5, kWhite), At({-0.14f, 1.1f, -0.22f}));
            accent.Append(Mesh::Sphere(0.15f, 6, 5, kWhite), At({0.16f, 1.02f, -0.2f}));
            // The cylinder's axis runs upward by default; a quarter turn about x lays it along z,
            // so the spout points forward.
            accent.Append(Mesh::Cylinder(0.07f, 0.18f, 6, kWhite),
                          At({0.0f, 1.24f, 0.46f}, {90, 0, 0}));
            break;
        }
        case Shape::Caster: {
            // One cone stands in for legs and torso. Its tip is at 1.25 and the head's lowest
            // point at 1.38 - 0.2 = 1.18, so the two overlap and leave no gap at the neck.
            accent.Append(Mesh::Cone(0.42f, 1.25f, 10, kWhite), At({0.0f, 0.0f, 0.0f}));
            body.Append(Mesh::Sphere(0.2f, 8, 6, kWhite), At({0.0f, 1.38f, 0.04f}));
            // The arm ends at z = 0.22 + 0.25 = 0.47, inside the orb, which spans 0.40 to 0.64.
            // Moving one without the other would leave the orb floating.
            body.Append(box({0.1f, 0.1f, 0.5f}, kWhite), At({0.3f, 1.0f, 0.22f}));
            // Hat and the orb it casts from.
            accent.Append(Mesh::Cone(0.26f, 0.48f, 8, kWhite), At({0.0f, 1.52f, 0.0f}));
            accent.Append(Mesh::Sphere(0.12f, 8, 6, kWhite), At({0.3f, 1.05f, 0.52f}));
            break;
        }
        case Shape::Horned: {
            body.Append(box({0.26f, 0.7f, 0.3f}, kTrousers), At({-0.18f, 0.35f, 0.0f}));
            body.Append(box({0.26f, 0.7f, 0.3f}, kTrousers), At({0.18f, 0.35f, 0.0f}));
            accent.Append(box({0.74f, 0.68f, 0.44f}, kWhite), At({0.0f, 1.04f, 0.0f}, {10, 0, 0}));
            body.Append(Mesh::Sphere(0.22f, 8, 6, kWhite), At({0.0f, 1.56f, 0.14f}));
            body.Append(box({0.18f, 0.18f, 0.7f}, kWhite), At({-0.46f, 1.22f, 0.3f}));
            body.Append(box({0.18f, 0.18f, 0.7f}, kWhite), At({0.46f, 1.22f, 0.3f}));
            // A positive roll tips the cone towards -x, so the left horn takes 30 and the right
            // one -30 to make both point outward.
            accent.Append(Mesh::Cone(0.08f, 0.36f, 6, kWhite),
                          At({-0.16f, 1.68f, 0.14f}, {0, 0, 30}));
            accent.Append(Mesh::Cone(0.08f, 0.36f, 6, kWhite),
                          At({0.16f, 1.68f, 0.14f}, {0, 0, -30}));
            // The belt is slightly wider and deeper than the torso, so that it shows all round.
            accent.Append(box({0.78f, 0.14f, 0.48f}, kWhite), At({0.0f, 0.74f, 0.0f}));
            break;
        }
        case Shape::Crystal: {
            body.Append(box({0.24f, 0.6f, 0.26f}, kTrousers), At({-0.16f, 0.3f, 0.0f}));
            body.Append(box({0.24f, 0.6f, 0.26f}, kTrousers), At({0.16f, 0.3f, 0.0f}));
            accent.Append(box({0.66f, 0.7f, 0.42f}, kWhite), At({0.0f, 0.95f, 0.0f}));
            body.Append(Mesh::Sphere(0.2f, 8, 6, kWhite), At({0.0f, 1.44f, 0.1f}));
            // Crystals growing out of the back and shoulders.
            accent.Append(Mesh::Cone(0.12f, 0.5f, 5, kWhite),
                          At({-0.24f, 1.2f, -0.16f}, {-20, 0, 20}));
            // A negative pitch leans the crystal towards -z, away from the direction the enemy
            // faces. The two side crystals add a roll to spread outward.
            accent.Append(Mesh::Cone(0.14f, 0.6f, 5, kWhite),
                          At({0.0f, 1.25f, -0.2f}, {-25, 0, 0}));
            accent.Append(Mesh::Cone(0.12f, 0.5f, 5, kWhite),
                          At({0.24f, 1.2f, -0.16f}, {-20, 0, -20}));
            accent.Append(Mesh::Sphere(0.13f, 6, 5, kWhite), At({0.0f, 1.0f, 0.3f}));
            break;
        }
    }
}

Engine::MeshRenderer& AddRenderer(Engine::SceneObject& object, Engine::MeshRef mesh,
                                  glm::vec4 color) {
    // The mesh is shared but the material is created here for each renderer, so making one unlit
    // or recolouring it does not touch other copies.
    return object.AddComponent<Engine::MeshRenderer>(
        std::move(mesh), Engine::Material::Create(object.Name(), color));
}

// What every zombie of one look shows, made once with its template and shared by each copy:
// a wave that grows its pool then builds objects, not vertices.
struct LookMeshes {
    Engine::MeshRef body;
    Engine::MeshRef accent;
    Engine::MeshRef shadow;
};

// Body and accent keep their authored size, since the Body object scales them. The shadow hangs
// under the unscaled root and needs the size in its radius: a walker of size 2 gets 0.36 * 2 *
// 1.25 = 0.9.
LookMeshes MakeLookMeshes(const EnemyLook& look) {
    Mesh body;
    Mesh accent;
    BuildShape(look.shape, body, accent);
    // The same formula gives the collider radius in BuildEnemy; keep the two in step, or the
    // shadow no longer matches the space the enemy takes up.
    const float radius = (look.shape == Shape::Bloater ? 0.5f : 0.36f) * look.size;
    return {Engine::Share(std::move(body)), Engine::Share(std::move(accent)),
            Engine::Share(Mesh::Cylinder(radius * 1.25f, 0.02f, 12, kWhite))};
}

// Lunges at the base and back.
void AddAttackClip(Engine::Animator& animator, float size) {
    animator.AddClip(BaseEnemyBehavior::ANIMATOR_TRIGGER_ATTACK, 0.35f,
                     [size](Engine::Transform& t, float s) {
                         // Half a sine wave over the clip: 0 at the start, 1 at 0.175 seconds and
                         // 0 again at 0.35, so the model ends where it began. At the peak it is
                         // 0.3 times the size forward and pitched by 14 degrees.
                         const float k = Engine::StableMath::Sin(3.14159265f * s / 0.35f);
                         t.SetLocalPosition({0.0f, 0.0f, 0.3f * size * k});
                         t.SetLocalRotation(Engine::Transform::Euler({14.0f * k, 0.0f, 0.0f}));
                     });
}

// Falls on its back.
void AddDeathClip(Engine::Animator& animator) {
    animator.AddClip(BaseEnemyBehavior::ANIMATOR_TRIGGER_DEATH, 0.5f,
                     [](Engine::Transform& t, float s) {
                         // Squaring the progress makes the fall start slowly and speed up: halfway
                         // through, the pitch is -82 * 0.25 = -20.5 degrees. Unlike the attack,
                         // the clip ends away from the rest pose, with the model lying down.
                         const float k = s / 0.5f;
                         t.SetLocalRotation(Engine::Transform::Euler({-82.0f * k * k, 0.0f, 0.0f}));
                         t.SetLocalPosition({0.0f, 0.06f * k, -0.1f * k});
                     });
}

Ui::Image& BarImage(const char* name, Engine::Transform& parent, glm::vec4 color, bool fill) {
    Ui::Image& image = Ui::Create<Ui::Image>(name, parent);
    image.Rect()->Stretch();
    image.SetColor(color);
    // A filled image can be drawn in part along its width, which the mask and the health fill
    // need; the background is drawn whole.
    if (fill) {
        image.SetFill(Ui::FillMethod::Horizontal);
    }
    return image;
}

// A world canvas over the model, turned to face the camera from an enemy that faces the base.
void BuildHealthBar(Engine::SceneObject& root, Korvex::Combat::HealthbarBehaviour& bar,
                    float height, glm::vec3 cameraEuler) {
    Engine::World& world = root.GetWorld();
    Engine::SceneObject& barObject = world.CreateObject("HealthBar", &root.GetTransform());
    barObject.SetLayer(Engine::LayerTable::NameToLayer("UI"));
    barObject.AddComponent<Ui::Rectangle>().SetSize({kBarWidth, kBarHeight});
    barObject.AddComponent<Ui::Canvas>().SetMode(Ui::CanvasMode::World);
    auto& group = barObject.AddComponent<Ui::CanvasGroup>();
    // The bar is display only; it must not take touches meant for the game or the interface behind
    // it.
    group.SetBlocksTouches(false);
    group.SetInteractable(false);
    Engine::Transform& t = barObject.GetTransform();
    t.SetLocalPosition({0.0f, height, 0.0f});
    // The half turn undoes the facing of the root. For an enemy turned by 180 degrees the two
    // cancel out and the camera's angle is what remains. This is set once, so the bar turns with
    // the root if the root turns.
    t.SetLocalRotation(Engine::Transform::Euler({0.0f, 180.0f, 0.0f}) *
                       Engine::Transform::Euler(cameraEuler));
    t.SetLocalScale(glm::vec3(kBarScale));

    Ui::Rectangle& track = Ui::CreateElement("Track", t);
    // Leaves 20 units free on the left for the badge, so the bar itself is 100 of the 120 units
    // wide. Background, mask and fill all cover this same track and are made from back to front.
    track.Stretch(kBarHeight + 4.0f, 0.0f, 0.0f, 0.0f);
    BarImage("Background", track.GetTransform(), {0.1f, 0.1f, 0.12f, 0.85f}, false);
    bar.maskFillImage = &BarImage("Mask", track.GetTransform(), {1.0f, 0.95f, 0.8f, 1.0f}, true);
    bar.healthFillImage = &BarImage("Fill", track.GetTransform(), kWhite, true);

    // The level badge beside the bar's left end, large enough to read on a small phone at the
    // far end of the lane (some 12 pixels at 540 x 960).
    Ui::Image& shield = Ui::Create<Ui::Image>("Shield", t);
    shield.Rect()->SetAnchor({0.0f, 0.5f});
    shield.Rect()->SetPivot({1.0f, 0.5f});
    shield.Rect()->SetSize({kBadgeSize, kBadgeSize});
    // With the pivot on its right edge, the badge ends at x = 20, just where the track begins, and
    // reaches 26 units out past the canvas on the left.
    shield.Rect()->SetAnchoredPosition({kBarHeight + 4.0f, 0.0f});
    shield.SetSprite("ui/circle.png");
    // The level text is a sibling of the shield, not its child, so it repeats the same anchor,
    // pivot, size and position. Change both together.
    Ui::Label& text = Ui::Create<Ui::Label>("Text", t);
    text.Rect()->SetAnchor({0.0f, 0.5f});
    text.Rect()->SetPivot({1.0f, 0.5f});
    text.Rect()->SetSize({kBadgeSize, kBadgeSize});
    text.Rect()->SetAnchoredPosition({kBarHeight + 4.0f, 0.0f});
    text.SetFontSize(kBadgeSize * 0.78f);
    text.SetBold(true);
    text.SetAlignment(Ui::Align::Center);
    text.SetWraps(false);

    // The behaviour works through these pointers, so each part it drives has to be handed over
    // here.
    bar.healthBarTransform = &barObject;
    bar.healthBarCanvasGroup = &group;
    bar.shieldImage = &shield;
    bar.healthText = &text;
    // A new bar starts out invisible, though its object is active.
    group.SetAlpha(0.0f);
}

void BuildElementIcon(Engine::SceneObject& root, BaseEnemyBehavior& enemy, float height,
                      glm::vec3 cameraEuler,
                      const std::shared_ptr<const Korvex::ConfigElemental>& elements) {
    Engine::World& world = root.GetWorld();
    Engine::SceneObject& holder = world.CreateObject("ElementIcon", &root.GetTransform());
    holder.SetLayer(Engine::LayerTable::NameToLayer("UI"));
    auto& rect = holder.AddComponent<Ui::Rectangle>();
    rect.SetSize({40.0f, 40.0f});
    holder.AddComponent<Ui::Canvas>().SetMode(Ui::CanvasMode::World);
    Engine::Transform& t = holder.GetTransform();
    // The height passed in is that of the health bar, so the icon sits 0.28 above it. At size 1
    // the bar is at 1.6 + 0.35 = 1.95 and the icon at 2.23.
    t.SetLocalPosition({0.0f, height + 0.28f, 0.0f});
    t.SetLocalRotation(Engine::Transform::Euler({0.0f, 180.0f, 0.0f}) *
                       Engine::Transform::Euler(cameraEuler));
    t.SetLocalScale(glm::vec3(kBarScale));
    Ui::Image& icon = Ui::Create<Ui::Image>("Icon", t);
    icon.Rect()->Stretch();
    icon.SetPreserveAspect(true);
    auto& ui = holder.AddComponent<UIElemental>();
    ui.rectTransform = &rect;
    ui.elementIcon = &icon;
    // Enemy and icon share ownership of the same configuration, so it lives at least as long as
    // either of them holds it.
    ui.configElemental = elements;
    enemy.configElemental = elements;
    enemy._elementUi = &ui;
}

Engine::ObjectTemplate BulletTemplate(const EnemyLook& look) {
    const std::string name = std::string(Korvex::Combat::ToString(look.type)) + "Bullet";
    const float radius = look.tier == ::EnemyTier::Boss ? 0.3f : 0.18f;
    // The builder below runs after this function has returned, so it captures copies of the values
    // it needs and not the look itself, which is a reference. The mesh is made once out here and
    // shared by all bullets of the template.
    const glm::vec4 tint = look.bulletTint;
    Engine::MeshRef mesh = Engine::Share(Mesh::Sphere(radius, 8, 6, kWhite));
    return Engine::ObjectTemplate(name, [radius, tint, mesh](Engine::SceneObject& root) {
        root.SetLayer(Engine::LayerTable::NameToLayer("Projectile"));
        // Collider and mesh use one radius, 0.3 for a boss and 0.18 for the other tiers, so what
        // is seen is what hits.
        root.AddComponent<Engine::SphereCollider>(radius).SetTrigger(true);
        root.AddComponent<Engine::RigidBody>();
        root.AddComponent<Korvex::Combat::EnemyBulletBehavior>();
        auto& renderer = AddRenderer(root, mesh, tint);
        renderer.SharedMaterial()->SetUnlit(true);
    });
}

// The authored look of `type`; a plain walker, with an error, when the content has none.
EnemyLook LookOf(EnemyType type, const Korvex::Combat::EnemyLooksDatabase& looks) {
    // Returns a copy, so the result does not depend on the database staying alive.
    if (const EnemyLook* look = looks.Find(type)) {
        return *look;
    }
    Engine::Log::Error("[Enemy Templates] No look for enemy type " +
                       std::string(Korvex::Combat::ToString(type)) + ": a plain walker stands in");
    // Apart from the type, the fallback keeps the default values of a look. The type still
    // matters, because the templates are named after it.
    EnemyLook fallback;
    fallback.type = type;
    return fallback;
}

// Runs once for each copy. The root carries the collider, body and behaviour; all that is seen
// hangs below it in child objects. The bullet template may be null, and is so for kinds that do
// not shoot.
void BuildEnemy(Engine::SceneObject& root, const EnemyLook& look, const LookMeshes& meshes,
                const Engine::ObjectTemplate* bulletTemplate, glm::vec3 cameraEuler,
                const std::shared_ptr<const Korvex::ConfigElemental>& elements) {
    root.SetLayer(Engine::LayerTable::NameToLayer("Enemy"));
    root.SetTag("Enemy");
    const float height = 1.6f * look.size;
    const float radius = (look.shape == Shape::Bloater ? 0.5f : 0.36f) * look.size;
    auto& collider = root.AddComponent<Engine::CapsuleCollider>(radius, height);
    // Raises the capsule by half its height so that it stands on the root's origin: at size 1.5 it
    // is 2.4 high and centred at 1.2.
    collider.SetCentre({0.0f, height * 0.5f, 0.0f});
    collider.SetTrigger(true);
    root.AddComponent<Engine::RigidBody>();

    BaseEnemyBehavior* enemy = nullptr;
    // Exactly one behaviour is added, and the casts further down rely on the kind matching it. A
    // new kind needs a case here, since the pointer is used straight after the switch.
    switch (look.kind) {
        case EnemyKind::Normal:
            enemy = &root.AddComponent<Korvex::Combat::NormalEnemyBehavior>();
            break;
        case EnemyKind::Booming:
            enemy = &root.AddComponent<Korvex::Combat::BoomingEnemyBehavior>();
            break;
        case EnemyKind::Ranged:
            enemy = &root.AddComponent<Korvex::Combat::RangedEnemyBehavior>();
            break;
    }
    enemy->tier = look.tier;
    auto& bar = root.AddComponent<Korvex::Combat::HealthbarBehaviour>();
    enemy->healthbarBehaviour = &bar;

    Engine::World& world = root.GetWorld();
    // The clips move Model, and the size scales Body below it. Because Model itself is not scaled,
    // offsets on it or on its direct children must include the size themselves. The root stays put
    // during a clip, and the collider with it.
    Engine::SceneObject& model = world.CreateObject("Model", &root.GetTransform());
    Engine::SceneObject& shape = world.CreateObject("Body", &model.GetTransform());
    shape.GetTransform().SetLocalScale(glm::vec3(look.size));
    enemy->renderer = &AddRenderer(shape, meshes.body, look.skin);
    // As a child of Body the accent takes on the same scale, so the two meshes keep fitting
    // together. It is a renderer of its own so that it can be coloured apart from the skin; it
    // starts out white.
    Engine::SceneObject& accentObject = world.CreateObject("Accent", &shape.GetTransform());
    enemy->elementAccents.emplace_back(&AddRenderer(accentObject, meshes.accent, kWhite));
    auto& animator = model.AddComponent<Engine::Animator>();
    AddAttackClip(animator, look.size);
    AddDeathClip(animator);
    enemy->animatorRef = &animator;

    Engine::SceneObject& shadow = world.CreateObject("Shadow", &root.GetTransform());
    // The shadow hangs under the root, so it stays on the ground while the model lunges or falls.
    // The small lift keeps it from flickering against a ground surface at height 0.
    shadow.GetTransform().SetLocalPosition({0.0f, 0.01f, 0.0f});
    auto& shadowRenderer = AddRenderer(shadow, meshes.shadow, kShadow);
    shadowRenderer.SetDrawOrder(kShadowOrder);
    shadowRenderer.SharedMaterial()->SetUnlit(true);
    enemy->shawdowObj = &shadow;

    BuildHealthBar(root, bar, height + 0.35f, cameraEuler);
    BuildElementIcon(root, *enemy, height + 0.35f, cameraEuler, elements);

    if (look.kind == EnemyKind::Booming) {
        auto* booming = static_cast<Korvex::Combat::BoomingEnemyBehavior*>(enemy);
        Engine::SceneObject& blast = world.CreateObject("Explosion", &root.GetTransform());
        // This height is the same for every size, as the root is not scaled here.
        blast.GetTransform().SetLocalPosition({0.0f, 0.8f, 0.0f});
        Engine::ParticleSystem::Settings s;
        s.looping = false;
        // The effect must not go off when a copy is merely switched on; it waits until it is
        // played.
        s.playOnEnable = false;
        s.duration = 0.3f;
        // With no steady rate, the single burst of 40 at time 0 is the whole effect. The limit of
        // 48 has to stay at or above the burst count for all of it to appear.
        s.rate = 0.0f;
        s.bursts = {{0.0f, 40}};
        s.lifetime = {0.35f, 0.6f};
        s.speed = {3.0f, 6.0f};
        s.size = {0.2f, 0.4f};
        s.endSize = 0.2f;
        s.startColor = {1.0f, 0.62f, 0.2f, 1.0f};
        s.spreadAngle = 180.0f;
        s.drag = 2.0f;
        s.maxParticles = 48;
        booming->explosionEffect = &blast.AddComponent<Engine::ParticleSystem>(s);
    }
    if (look.kind == EnemyKind::Ranged) {
        auto* ranged = static_cast<Korvex::Combat::RangedEnemyBehavior*>(enemy);
        Engine::SceneObject& muzzle = world.CreateObject("FirePoint", &model.GetTransform());
        // The muzzle follows the model's lunge. Its parent is unscaled, so the size is multiplied
        // in: at size 2 it sits 2.2 up and 0.9 forward.
        muzzle.GetTransform().SetLocalPosition({0.0f, 1.1f * look.size, 0.45f * look.size});
        ranged->firePoint = &muzzle;
        if (bulletTemplate) {
            ranged->bulletTemplate = *bulletTemplate;
        }
    }
}

}  // namespace

Engine::ObjectTemplate EnemyTemplates::Enemy(
    EnemyType type, glm::vec3 cameraEuler, std::shared_ptr<const Korvex::ConfigElemental> elements,
    const Korvex::Combat::EnemyLooksDatabase& looks) {
    // The look is copied into the builder, so the database is needed during this call and not
    // afterwards. The meshes are made while the capture is set up, which is once per template and
    // not once per copy.
    const EnemyLook look = LookOf(type, looks);
    // Stays null unless the enemy is ranged. Holding it by shared pointer lets copies of the
    // builder use one bullet template.
    std::shared_ptr<const Engine::ObjectTemplate> bullet;
    if (look.kind == EnemyKind::Ranged) {
        bullet = std::make_shared<const Engine::ObjectTemplate>(BulletTemplate(look));
    }
    return Engine::ObjectTemplate(std::string(Korvex::Combat::ToString(type)),
                                  [look, meshes = MakeLookMeshes(look), bullet, cameraEuler,
                                   elements](Engine::SceneObject& root) {
                                      BuildEnemy(root, look, meshes, bullet.get(), cameraEuler,
                                                 elements);
                                  });
}

void EnemyTemplates::RegisterAll(glm::vec3 cameraEuler,
                                 std::shared_ptr<const Korvex::ConfigElemental> elements,
                                 const Korvex::Combat::EnemyLooksDatabase& looks) {
    // The casts need the enemy types to be numbered from 0 without gaps. A type that has no look
    // is still registered, as the fallback walker.
    for (int32_t i = 0; i < Korvex::Combat::EnemyTypeCount; ++i) {
        Korvex::Combat::EnemyTemplateLibrary::Register(
            Enemy(static_cast<EnemyType>(i), cameraEuler, elements, looks));
    }
}

}  // namespace Lanehold
