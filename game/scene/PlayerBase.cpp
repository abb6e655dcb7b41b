/*
 * Sets up the player's side of the game scene: the controller, its hero slots and the health bar
 * over the base. Build registers the hero looks, fills the controller's references from the
 * current game content, places the slots and finally builds the bar, which writes its slider and
 * label back into the controller. Positions derive from the layout's base box, taken as centred on
 * x = 0.
 */
#include "game/scene/PlayerBase.h"

#include <string>

#include "engine/core/LayerTable.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rectangle.h"
#include "engine/ui/Slider.h"
#include "game/gameplay/core/PlayerController.h"
#include "game/gameplay/data/GameContent.h"
#include "game/gameplay/data/SceneLayout.h"
#include "game/scene/HeroTemplates.h"

namespace Lanehold {

namespace {

namespace Ui = Engine::Ui;
using Korvex::GameContent;

// In canvas units. At the scale of 0.01 the bar measures 1.96 by 0.4 in the world.
constexpr float kBarWidth = 196.0f;
constexpr float kBarHeight = 40.0f;
constexpr float kBarScale = 0.01f;
// From the base's left end: the middle of its front stays clear for the tap controls.
constexpr float kBarInset = 0.15f;

// A world canvas on the left of the base's front edge, tilted to face the game's camera.
void BuildHealthBar(Engine::World& world, const Korvex::SceneLayout& layout,
                    Korvex::PlayerController& player) {
    Engine::SceneObject& holder = world.CreateObject("Base Health Bar");
    holder.SetLayer(Engine::LayerTable::NameToLayer("UI"));
    holder.AddComponent<Ui::Rectangle>().SetSize({kBarWidth, kBarHeight});
    holder.AddComponent<Ui::Canvas>().SetMode(Ui::CanvasMode::World);
    auto& group = holder.AddComponent<Ui::CanvasGroup>();
    // The bar only shows a value, so taps pass through it to the controls behind.
    group.SetBlocksTouches(false);
    group.SetInteractable(false);
    Engine::Transform& t = holder.GetTransform();
    const Korvex::SceneLayout::BaseLayout& base = layout.base;
    // Places the bar's middle, hence the added half width. For a base 7 wide, x is -3.5 + 0.15 +
    // 0.98 = -2.37, which puts the bar's left end at -3.35. The 0.05 offsets lift it above the top
    // and bring it in front of the front face, so the base does not cut into it.
    t.SetPosition({-base.size.x * 0.5f + kBarInset + kBarWidth * kBarScale * 0.5f,
                   base.center.y + base.size.y * 0.5f + 0.05f,
                   base.center.z - base.size.z * 0.5f - 0.05f});
    // The canvas takes the camera's own rotation, once at build time; it does not follow a camera
    // that turns later.
    t.SetRotation(Engine::Transform::Euler(layout.camera.rotation));
    t.SetLocalScale(glm::vec3(kBarScale));

    auto& back = Ui::Create<Ui::Image>("Background", t);
    back.Rect()->Stretch();
    back.SetColor({0.08f, 0.09f, 0.12f, 0.85f});
    back.SetCatchesTouches(false);
    auto& fill = Ui::Create<Ui::Image>("Fill", back);
    // The margin of 4 leaves the dark background visible as a border around the fill.
    fill.Rect()->Stretch(4.0f, 4.0f, 4.0f, 4.0f);
    fill.SetColor({0.85f, 0.27f, 0.23f, 1.0f});
    fill.SetCatchesTouches(false);
    auto& slider = back.Object().AddComponent<Ui::Slider>();
    slider.SetFillRect(fill.Rect());
    slider.SetInteractable(false);
    slider.SetValue(1.0f);
    // A child of the canvas, created after the background, so it is drawn over the fill and keeps
    // its full width whatever the slider's value.
    auto& text = Ui::Create<Ui::Label>("Health Text", t);
    text.Rect()->Stretch();
    text.SetFontSize(30.0f);
    text.SetBold(true);
    text.SetAlignment(Ui::Align::Center);
    text.SetWraps(false);
    text.SetText("0/0");
    player.healthBar = &slider;
    player.healthText = &text;
}

}  // namespace

void PlayerBase::Build(Engine::World& world, const Korvex::SceneLayout& layout,
                       Engine::SceneObject& target) {
    const GameContent& content = GameContent::Current();
    HeroTemplates::RegisterAll(content.heroLooksDatabase);

    Engine::SceneObject& root = world.CreateObject("[PLAYER]");
    auto& player = root.AddComponent<Korvex::PlayerController>();
    player.target = &target;
    player.playerTemplate = HeroTemplates::Hero();
    player.database = GameContent::Share(&GameContent::charactersDatabase);
    player.baseStatsData = content.playerStatsData;
    // Slot 0 in the middle of the base's top, the next ones to its left and right.
    const Korvex::SceneLayout::BaseLayout& base = layout.base;
    // A base 7 wide gives a spacing of 2 and slots at 0, -2 and 2, the outer ones 1.5 from the
    // ends. The positions are listed by hand, so a larger kSlotCount needs more entries: missing
    // ones would be 0 and fall on slot 0.
    const float spacing = base.size.x / 3.5f;
    const float xs[kSlotCount] = {0.0f, -spacing, spacing};
    for (int i = 0; i < kSlotCount; ++i) {
        Engine::SceneObject& slot =
            world.CreateObject("Slot " + std::to_string(i), &root.GetTransform());
        // The height is the base's top face. Slots are added in index order, so player.slots[i] is
        // the object named "Slot i".
        slot.GetTransform().SetPosition({xs[i], base.center.y + base.size.y * 0.5f, base.center.z});
        player.slots.emplace_back(&slot);
    }
    BuildHealthBar(world, layout, player);
}

}  // namespace Lanehold
