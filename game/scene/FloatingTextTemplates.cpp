/*
 * Turns authored text styles into object templates and hands them to the controllers that show
 * them. A world style becomes a template whose function receives an object's root and picks one of
 * three builders by the style's kind. These builders share the canvas and label helpers and copy
 * the style's timings into a behaviour on the root. The interface text takes a shorter path, with
 * its label straight on the root and no canvas of its own. Hit styles are handed over twice, as a
 * template and as a record of the damage numbers component.
 */
#include "game/scene/FloatingTextTemplates.h"

#include <memory>

#include "engine/core/LayerTable.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rectangle.h"
#include "game/gameplay/extra_components/floating_text/FloatingTextUpgradesBehaviour.h"
#include "game/gameplay/floating_text/DamageNumbers.h"
#include "game/gameplay/floating_text/FloatingTextFollowBehaviour.h"
#include "game/gameplay/floating_text/FloatingTextHitBehaviour.h"

namespace Lanehold {

namespace {

namespace Ui = Engine::Ui;
using Korvex::FloatingTextKind;
using Korvex::FloatingTextLabelData;
using Korvex::FloatingTextStyleData;

// Sets the look only and leaves data.size unread, so each builder has to give the label's
// rectangle its extent itself.
void ApplyLook(Ui::Label& label, const FloatingTextLabelData& data) {
    label.SetFontSize(data.fontSize);
    label.SetColor(data.color);
    label.SetBold(data.bold);
    label.SetAlignment(Ui::Align::Center);
    label.SetWraps(false);
}

// The root of a world text: a canvas of the label's size placed by its own transform.
void WorldCanvas(Engine::SceneObject& root, glm::vec2 size) {
    root.AddComponent<Ui::Rectangle>().SetSize(size);
    root.AddComponent<Ui::Canvas>().SetMode(Ui::CanvasMode::World);
}

// The label fills its parent, so its extent follows the canvas that WorldCanvas has sized from the
// same data.
Ui::Label& StretchedLabel(Engine::Transform& parent, const FloatingTextLabelData& data) {
    Ui::Label& label = Ui::Create<Ui::Label>("Text", parent);
    label.Rect()->Stretch();
    ApplyLook(label, data);
    return label;
}

void BuildHit(Engine::SceneObject& root, const FloatingTextStyleData& s) {
    WorldCanvas(root, s.label.size);
    auto& hit = root.AddComponent<Korvex::FloatingTextHitBehaviour>();
    hit.floatingText = &StretchedLabel(root.GetTransform(), s.label);
    hit.delay = s.delay;
    hit.disableDelay = s.disableDelay;
    hit.scale = s.scale;
    hit.time = s.time;
    hit.easing = s.easing;
    hit.scaleTime = s.scaleTime;
    hit.scaleEasing = s.scaleEasing;
    hit.defaultScale = s.defaultScale;
}

// Unlike BuildHit this passes on the offset, and it leaves out delay, disableDelay and scale.
void BuildFollow(Engine::SceneObject& root, const FloatingTextStyleData& s) {
    WorldCanvas(root, s.label.size);
    auto& follow = root.AddComponent<Korvex::FloatingTextFollowBehaviour>();
    follow.floatingText = &StretchedLabel(root.GetTransform(), s.label);
    follow.offset = s.offset;
    follow.time = s.time;
    follow.easing = s.easing;
    follow.scaleTime = s.scaleTime;
    follow.scaleEasing = s.scaleEasing;
    follow.defaultScale = s.defaultScale;
}

void BuildUpgrades(Engine::SceneObject& root, const FloatingTextStyleData& s) {
    // The icon and the text stand side by side, so the widths add up and the larger height wins: a
    // 40 x 40 icon with a 200 x 60 label gives a canvas of 240 x 60.
    const glm::vec2 size(s.iconSize.x + s.label.size.x,
                         s.iconSize.y > s.label.size.y ? s.iconSize.y : s.label.size.y);
    WorldCanvas(root, size);
    // Scales the icon and the text together through the root. The other two builders leave the
    // root's scale alone.
    root.GetTransform().SetLocalScale(glm::vec3(s.worldScale));
    // The icon and the label hang under one container, which the behaviour gets along with its
    // canvas group. It can treat both as one there without touching the scale set on the root.
    Ui::Rectangle& container = Ui::CreateElement("Container", root.GetTransform());
    container.Stretch();
    auto& group = container.Object().AddComponent<Ui::CanvasGroup>();
    group.SetBlocksTouches(false);
    Ui::Image& icon = Ui::Create<Ui::Image>("Icon", container.GetTransform());
    // Anchor and pivot are both at the left middle, so the icon sits against the container's left
    // edge, centred in height.
    icon.Rect()->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    icon.Rect()->SetPivot({0.0f, 0.5f});
    icon.Rect()->SetSize(s.iconSize);
    icon.SetPreserveAspect(true);
    Ui::Label& label = Ui::Create<Ui::Label>("Text", container.GetTransform());
    // The inset equals the icon's width, which keeps the text clear of the icon and leaves it its
    // authored width: 240 - 40 = 200 in the example above.
    label.Rect()->Stretch(s.iconSize.x, 0, 0, 0);
    ApplyLook(label, s.label);

    auto& upgrades = root.AddComponent<Korvex::FloatingTextUpgradesBehaviour>();
    upgrades.containerTransform = &container.Object();
    upgrades.containerCanvasGroup = &group;
    upgrades.iconImage = &icon;
    upgrades.floatingText = &label;
    upgrades.offset = s.offset;
    upgrades.time = s.time;
    upgrades.easing = s.easing;
    upgrades.scaleTime = s.scaleTime;
    upgrades.scaleAnimationCurve = s.scaleAnimationCurve;
    upgrades.fadeTime = s.fadeTime;
    upgrades.fadeEasing = s.fadeEasing;
}

}  // namespace

Engine::ObjectTemplate FloatingTextTemplates::Style(const FloatingTextStyleData& data) {
    // The template's function can run long after the caller's data is gone, so it owns a copy.
    // Copies of the function share that one style, which is const because each build reads it.
    auto shared = std::make_shared<const FloatingTextStyleData>(data);
    return Engine::ObjectTemplate(data.name + " Text", [shared](Engine::SceneObject& root) {
        // There is no default case: a kind without a case here would leave the root bare.
        switch (shared->kind) {
            case FloatingTextKind::Hit:
                BuildHit(root, *shared);
                break;
            case FloatingTextKind::Follow:
                BuildFollow(root, *shared);
                break;
            case FloatingTextKind::Upgrades:
                BuildUpgrades(root, *shared);
                break;
        }
    });
}

Engine::ObjectTemplate FloatingTextTemplates::UiText(const Korvex::UIFloatingTextData& data) {
    // Only the label part is captured, by value. The pool size in the same data concerns the
    // controller and is set in Author.
    const FloatingTextLabelData label = data.label;
    return Engine::ObjectTemplate("Floating UI Text", [label](Engine::SceneObject& root) {
        // Looked up once, at the first text built, and kept for the rest of the run, so the layer
        // names must be in place before that. A negative index leaves the root on the layer it
        // has.
        static const int uiLayer = Engine::LayerTable::NameToLayer("UI");
        if (uiLayer >= 0) {
            root.SetLayer(uiLayer);
        }
        root.AddComponent<Ui::Rectangle>().SetSize(label.size);
        ApplyLook(root.AddComponent<Ui::Label>(), label);
    });
}

void FloatingTextTemplates::Author(Korvex::FloatingTextController& controller,
                                   const Korvex::FloatingTextsDatabase& database) {
    // Emptied first, so that authoring the same controller again replaces its styles and does not
    // double them.
    controller.floatingTextCases.clear();
    for (const FloatingTextStyleData& style : database.floatingTextCases) {
        // The case keeps the plain style name while its template gets a suffix: a style "Crit" is
        // listed as "Crit" with the template "Crit Text".
        controller.floatingTextCases.push_back({style.name, Style(style), nullptr});
    }
    // The fight's damage numbers (the hit styles) are records of one system beside it.
    auto* numbers = controller.Object().GetComponent<Korvex::DamageNumbers>();
    // An existing component is reused, so a repeated call does not add a second one; its old
    // styles are cleared below for the same reason.
    if (!numbers) {
        numbers = &controller.Object().AddComponent<Korvex::DamageNumbers>();
    }
    numbers->ClearStyles();
    for (const FloatingTextStyleData& style : database.floatingTextCases) {
        if (style.kind == FloatingTextKind::Hit) {
            numbers->AddStyle(style);
        }
    }
}

void FloatingTextTemplates::Author(Korvex::UIFloatingTextController& controller,
                                   const Korvex::FloatingTextsDatabase& database) {
    controller.floatingTextTemplate = UiText(database.uiFloatingText);
    controller.poolSize = database.uiFloatingText.poolSize;
}

}  // namespace Lanehold
