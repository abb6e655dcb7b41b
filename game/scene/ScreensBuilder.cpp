/*
 * Assembles the game's whole UI on one canvas and connects it to the UIManager that lives there.
 * Build walks a table of screens in drawing order; for each row it creates a hidden full-size
 * group, stores it in the manager's field named by the row, and calls the row's fill function,
 * which mostly hands over to another builder. The shop, the rising notice and the celebration
 * layer are not in the table and are placed around that loop. Later siblings are drawn over
 * earlier ones, so the order of rows and steps decides what covers what.
 */
#include "game/scene/ScreensBuilder.h"
#include "engine/media/Gradient.h"
#include "engine/media/ParticleSystem.h"
#include "game/gameplay/ui/UiBurst.h"

#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyShortcut.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rectangle.h"
#include "game/scene/EndScreensBuilder.h"
#include "game/scene/GameScreenWidgets.h"
#include "game/scene/HudBuilder.h"
#include "game/scene/MenuBuilder.h"
#include "game/scene/SceneNames.h"
#include "game/scene/SettingsScreen.h"
#include "game/scene/SkillScreens.h"
#include "game/scene/TutorialBuilder.h"
#include "game/scene/UiKit.h"
#include "game/scene/UiParts.h"
#include "game/template/TextNotiEffect.h"
#include "game/template/core/PopOut.h"
#include "game/template/core/UIManager.h"

namespace Lanehold {

namespace {

using Engine::Ui::CanvasGroup;
using Engine::Ui::Image;
using Engine::Ui::Label;
using Engine::Ui::Rectangle;
using UISystems::UIManager;

// A title across the top of a screen, below the game's name.
Label& AddTitle(Engine::Component& screen, std::string_view title) {
    Label& label = UiParts::AddLabel("Title", screen, std::string(title), 88, {0.5f, 1.0f},
                                     {0.0f, -240.0f}, {1000.0f, 130.0f});
    label.SetBold(true);
    // It pops in whenever its screen comes up.
    label.Object().AddComponent<PopOut>(true);
    return label;
}

// A button that drives the controller while it lives.
Engine::Ui::Button& AddScreenButton(const char* name, Engine::Component& parent,
                                    const std::string& caption, glm::vec2 position,
                                    UIManager& manager, void (UIManager::*operation)(),
                                    glm::vec2 anchor = {0.5f, 0.0f},
                                    glm::vec2 size = {460.0f, 150.0f}) {
    // The press handler keeps a Ref and tests it on each press, so a press after the controller is
    // gone does nothing. A plain captured reference would dangle then.
    Engine::Ref<UIManager> target(&manager);
    return UiParts::AddButton(
        name, parent, caption, anchor, position,
        [target, operation] {
            if (target) {
                ((*target).*operation)();
            }
        },
        size);
}

// The button the back key presses on its screen.
void BindBackKey(Engine::Ui::Button& button) {
    // The shortcut sits on the button's own object, so the key runs the same action as a tap and
    // needs no handler of its own.
    button.Object().AddComponent<Engine::Ui::KeyShortcut>(ScreensBuilder::kBackKey);
}

// The background and the title are made here, before the row's fill function runs, so the screen's
// own content is drawn over them.
CanvasGroup& AddScreen(Engine::Component& canvas, const ScreensBuilder::Screen& screen) {
    Rectangle& rect = Engine::Ui::CreateElement(std::string(screen.name), canvas);
    rect.Stretch();
    // Hidden until the controller shows it.
    auto& group = rect.Object().AddComponent<CanvasGroup>();
    // Alpha alone would not do: an invisible group that still blocked touches would swallow the
    // taps meant for the screen below it.
    group.SetAlpha(0.0f);
    group.SetInteractable(false);
    group.SetBlocksTouches(false);
    // With a zero alpha no image is made at all, so nothing of full size lies between the player
    // and the world behind.
    if (screen.background.a > 0.0f) {
        auto& image = Engine::Ui::Create<Image>("Background", rect);
        image.Rect()->Stretch();
        image.SetColor(screen.background);
    }
    if (!screen.title.empty()) {
        // With the screen's content, in its column.
        AddTitle(UiKit::Column(group), screen.title);
    }
    return group;
}

// The shop is a panel of its own, shown by activating its object.
void BuildShop(Engine::Component& canvas, UIManager& manager) {
    // Has no CanvasGroup, unlike the table's screens, which stay active and are hidden by alpha.
    // The panel is built while active and switched off as the last step.
    Rectangle& shop = Engine::Ui::CreateElement(SceneNames::kShop, canvas);
    shop.Stretch();
    auto& background = Engine::Ui::Create<Image>("Background", shop);
    background.Rect()->Stretch();
    background.SetColor({0.106f, 0.141f, 0.2f, 0.97f});
    BindBackKey(MenuBuilder::BuildShop(shop, manager));
    shop.Object().SetActive(false);
    manager.shopManager = &shop.Object();
}

// The HUD goes first, so the widgets are drawn over it.
void FillGame(CanvasGroup& screen, UIManager& manager) {
    HudBuilder::Build(screen, manager);
    GameScreenWidgets::Build(screen);
}

void FillMenu(CanvasGroup& screen, UIManager& manager) {
    MenuBuilder::Build(screen, manager);
}

// Takes the manager without using it, because the table's fill functions share one signature.
void FillMenuGame(CanvasGroup& screen, UIManager&) {
    SkillScreens::BuildCards(screen);
}

void FillMenuPause(CanvasGroup& screen, UIManager& manager) {
    SkillScreens::BuildPause(screen, manager);
}

void FillLevelComplete(CanvasGroup& screen, UIManager& manager) {
    EndScreensBuilder::BuildWin(screen, manager);
}

void FillGameOver(CanvasGroup& screen, UIManager& manager) {
    EndScreensBuilder::BuildLoss(screen, manager);
}

void FillRewardItem(CanvasGroup& screen, UIManager&) {
    SkillScreens::BuildRewardHero(screen);
}

void FillSettings(CanvasGroup& screen, UIManager& manager) {
    SettingsScreen::Fill(screen, manager);
    // Just under the panel, whatever the screen's height.
    BindBackKey(AddScreenButton(SceneNames::kCloseButton, UiKit::Column(screen), "Close",
                                {0.0f, -470.0f}, manager, &UIManager::CloseSettings, {0.5f, 0.5f}));
}

// The alpha decides how much shows through: 0 means no background, 0.88 leaves 12 percent of what
// lies behind, and 1 hides it completely.
constexpr glm::vec4 kNoBackground{0.0f};
constexpr glm::vec4 kPlainBackground{0.08f, 0.09f, 0.12f, 0.88f};
constexpr glm::vec4 kOpaqueBackground{0.106f, 0.141f, 0.2f, 1.0f};
constexpr glm::vec4 kEndBackground{0.106f, 0.141f, 0.2f, 0.94f};

// Drawing order, bottom first.
constexpr ScreensBuilder::Screen kScreens[] = {
    // Nothing over play but the HUD.
    {SceneNames::kGame, "", kNoBackground, &UIManager::GAME, FillGame},
    {SceneNames::kMenu, "Menu", {0.11f, 0.16f, 0.24f, 0.94f}, &UIManager::MENU, FillMenu},
    {SceneNames::kMenuGame,
     "Choose a Skill",
     {0.18f, 0.12f, 0.28f, 0.88f},
     &UIManager::MENUGAME,
     FillMenuGame},
    {SceneNames::kMenuPause, "Paused", kPlainBackground, &UIManager::MENUPAUSE, FillMenuPause},
    // The end screens carry their titles in their ribbons.
    {SceneNames::kLevelComplete, "", kEndBackground, &UIManager::LEVELCOMPLETE, FillLevelComplete},
    {SceneNames::kGameOver, "", kEndBackground, &UIManager::GAMEOVER, FillGameOver},
    {SceneNames::kRewardItem, "New Hero", kPlainBackground, &UIManager::REWARDITEM, FillRewardItem},
    // The shop panel is drawn here: over the full screens, under the overlays.
    // Opaque: over the menu, nothing of the menu's texts reads through.
    {"SETTINGS", "Settings", kOpaqueBackground, &UIManager::SETTINGS, FillSettings},
    {"NOTIBOX", "Notice", kPlainBackground, &UIManager::NOTIBOX, nullptr},
    {"TUTORIAL", "", kNoBackground, &UIManager::TUTORIAL, TutorialBuilder::Fill},
    {"LOADING", "Loading", {0.05f, 0.05f, 0.07f, 1.0f}, &UIManager::LOADING, nullptr},
};
// Compared by text with the rows' names in Build. It has to match one of them exactly: without a
// match the shop would not be built and the manager's shopManager would stay unset.
constexpr std::string_view kFirstOverlay = "SETTINGS";

}  // namespace

// The span points at a constant with static storage, so callers may keep it.
std::span<const ScreensBuilder::Screen> ScreensBuilder::Screens() {
    return kScreens;
}

namespace {

// The bits of a celebrated moment, over every screen; and the win's confetti in the world, in
// front of the camera (the win screen's effects).
void BuildCelebrations(Engine::World& world, Engine::Ui::Canvas& canvas, UIManager& manager) {
    Rectangle& layer = Engine::Ui::CreateElement("Celebration", canvas);
    layer.Stretch();
    auto& group = layer.Object().AddComponent<CanvasGroup>();
    // The layer covers the whole canvas above the screens, so it has to let touches through to the
    // buttons below.
    group.SetBlocksTouches(false);
    group.SetInteractable(false);
    auto& burst = layer.Object().AddComponent<Korvex::UiBurst>();
    burst.colors = {{1.0f, 0.84f, 0.28f, 1.0f},
                    {0.95f, 0.64f, 0.23f, 1.0f},
                    {1.0f, 1.0f, 1.0f, 1.0f},
                    {0.55f, 0.85f, 1.0f, 1.0f}};
    burst.AddPieces(18, "fx/disc.png");
    burst.AddPieces(14, "fx/spark.png");
    manager.celebration = &burst;

    const Engine::SceneObject* camera = world.FindObject("Main Camera");
    // Without a camera there is no place to put the confetti, so effectCompletes gets nothing,
    // while the UI burst set above still works.
    if (!camera) {
        return;
    }
    const Engine::Transform& eye = camera->GetTransform();
    // Two cannons, mirrored by the sign: -1 is the left one, 1 the right one.
    for (float side : {-1.0f, 1.0f}) {
        Engine::ParticleSystem::Settings confetti;
        confetti.duration = 0.6f;
        confetti.looping = false;
        // Silent until code plays it through the manager's list. With a rate of 0 the pieces come
        // from the bursts alone: 36 at once and 24 after 0.3 seconds, both within the duration of
        // 0.6. The first pieces live at least 1.2 seconds, so all 60 can be alive together, which
        // the limit of 64 allows.
        confetti.playOnEnable = false;
        confetti.rate = 0;
        confetti.bursts = {{0.0f, 36}, {0.3f, 24}};
        confetti.lifetime = {1.2f, 2.0f};
        confetti.speed = {3.0f, 6.0f};
        confetti.size = {0.08f, 0.16f};
        confetti.endSize = 0.6f;
        confetti.startColor = {1.0f, 0.84f, 0.3f, 1.0f};
        // The alpha keys hold the pieces opaque for the first 80 percent of their life and then
        // fade them out, so they do not vanish abruptly.
        confetti.colorOverLife =
            Engine::Gradient({{0.0f, {1.0f, 1.0f, 1.0f}}, {1.0f, {1.0f, 0.6f, 0.3f}}},
                             {{0.0f, 1.0f}, {0.8f, 1.0f}, {1.0f, 0.0f}});
        confetti.spreadAngle = 35.0f;
        confetti.gravity = 0.35f;
        confetti.drag = 0.8f;
        confetti.maxParticles = 64;
        confetti.sprite = "fx/spark.png";
        Engine::SceneObject& cannon =
            world.CreateObject(side < 0 ? "Confetti Left" : "Confetti Right");
        Engine::Transform& t = cannon.GetTransform();
        // Measured along the camera's own axes: 7 ahead, 2.6 to the side and 2.5 down. The
        // camera's pose is read once, so it has to be in its final place before this runs.
        t.SetPosition(eye.Position() + eye.Forward() * 7.0f + eye.Right() * (2.6f * side) -
                      eye.Up() * 2.5f);
        // Up and in towards the middle.
        t.LookAt(t.Position() + eye.Up() * 2.0f - eye.Right() * (0.8f * side));
        manager.effectCompletes.emplace_back(
            &cannon.AddComponent<Engine::ParticleSystem>(confetti));
    }
}

}  // namespace

// The main camera and the notice effect have to be in the world before this call, since both are
// searched for here and quietly skipped when absent. All the manager's fields have to be set
// before EndBuild, or its creation hook would run with gaps.
UIManager& ScreensBuilder::Build(Engine::World& world) {
    world.BeginBuild();
    Engine::Ui::Canvas& canvas = Engine::Ui::CreateCanvas(world, "Screens", kSortOrder);
    // The controller's references are set before its creation hook runs (at the build's end).
    UIManager& manager = canvas.Object().AddComponent<UIManager>();

    for (const Screen& screen : kScreens) {
        // Inserted just before the first overlay's row, which places the panel between the reward
        // screen and the settings.
        if (screen.name == kFirstOverlay) {
            BuildShop(canvas, manager);
        }
        CanvasGroup& group = AddScreen(canvas, screen);
        // Stored before the fill function runs, so a fill function can already reach its own
        // screen and the earlier rows' screens through the manager, but not the later ones.
        manager.*screen.field = &group;
        // The notice box and the loading screen have no fill function; they consist of the
        // background and the title.
        if (screen.fill) {
            screen.fill(group, manager);
        }
    }
    // The rising notice goes over every screen, the shop's "Not enough coins" included.
    if (TextNotiEffect* notice = world.FindFirst<TextNotiEffect>(); notice && notice->textNoti) {
        notice->textNoti->GetTransform().SetParent(&canvas.GetTransform(), false);
    }

    // Comes after the notice has been moved, so the flying pieces are drawn over the notice as
    // well.
    BuildCelebrations(world, canvas, manager);
    world.EndBuild();
    return manager;
}

}  // namespace Lanehold
