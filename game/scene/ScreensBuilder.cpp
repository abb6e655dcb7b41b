#include "game/scene/ScreensBuilder.h"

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
    button.Object().AddComponent<Engine::Ui::KeyShortcut>(ScreensBuilder::kBackKey);
}

CanvasGroup& AddScreen(Engine::Component& canvas, const ScreensBuilder::Screen& screen) {
    Rectangle& rect = Engine::Ui::CreateElement(std::string(screen.name), canvas);
    rect.Stretch();
    // Hidden until the controller shows it.
    auto& group = rect.Object().AddComponent<CanvasGroup>();
    group.SetAlpha(0.0f);
    group.SetInteractable(false);
    group.SetBlocksTouches(false);
    if (screen.background.a > 0.0f) {
        auto& image = Engine::Ui::Create<Image>("Background", rect);
        image.Rect()->Stretch();
        image.SetColor(screen.background);
    }
    if (!screen.title.empty()) {
        AddTitle(group, screen.title);
    }
    return group;
}

// The shop is a panel of its own, shown by activating its object.
void BuildShop(Engine::Component& canvas, UIManager& manager) {
    Rectangle& shop = Engine::Ui::CreateElement(SceneNames::kShop, canvas);
    shop.Stretch();
    auto& background = Engine::Ui::Create<Image>("Background", shop);
    background.Rect()->Stretch();
    background.SetColor({0.106f, 0.141f, 0.2f, 0.97f});
    BindBackKey(MenuBuilder::BuildShop(shop, manager));
    shop.Object().SetActive(false);
    manager.shopManager = &shop.Object();
}

void FillGame(CanvasGroup& screen, UIManager& manager) {
    HudBuilder::Build(screen, manager);
    GameScreenWidgets::Build(screen);
}

void FillMenu(CanvasGroup& screen, UIManager& manager) {
    MenuBuilder::Build(screen, manager);
}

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
    BindBackKey(AddScreenButton(SceneNames::kCloseButton, screen, "Close", {0.0f, 360.0f}, manager,
                                &UIManager::CloseSettings));
}

constexpr glm::vec4 kNoBackground{0.0f};
constexpr glm::vec4 kPlainBackground{0.08f, 0.09f, 0.12f, 0.88f};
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
    {"SETTINGS", "Settings", kPlainBackground, &UIManager::SETTINGS, FillSettings},
    {"NOTIBOX", "Notice", kPlainBackground, &UIManager::NOTIBOX, nullptr},
    {"TUTORIAL", "", kNoBackground, &UIManager::TUTORIAL, TutorialBuilder::Fill},
    {"LOADING", "Loading", {0.05f, 0.05f, 0.07f, 1.0f}, &UIManager::LOADING, nullptr},
};
constexpr std::string_view kFirstOverlay = "SETTINGS";

}  // namespace

std::span<const ScreensBuilder::Screen> ScreensBuilder::Screens() {
    return kScreens;
}

UIManager& ScreensBuilder::Build(Engine::World& world) {
    world.BeginBuild();
    Engine::Ui::Canvas& canvas = Engine::Ui::CreateCanvas(world, "Screens", kSortOrder);
    // The controller's references are set before its creation hook runs (at the build's end).
    UIManager& manager = canvas.Object().AddComponent<UIManager>();

    for (const Screen& screen : kScreens) {
        if (screen.name == kFirstOverlay) {
            BuildShop(canvas, manager);
        }
        CanvasGroup& group = AddScreen(canvas, screen);
        manager.*screen.field = &group;
        if (screen.fill) {
            screen.fill(group, manager);
        }
    }
    // The rising notice goes over every screen, the shop's "Not enough coins" included.
    if (TextNotiEffect* notice = world.FindFirst<TextNotiEffect>(); notice && notice->textNoti) {
        notice->textNoti->GetTransform().SetParent(&canvas.GetTransform(), false);
    }

    world.EndBuild();
    return manager;
}

}  // namespace Lanehold
