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
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Rectangle.h"
#include "engine/ui/Slider.h"
#include "game/gameplay/ui/UIItemList.h"
#include "game/gameplay/ui/UILevelComplete.h"
#include "game/scene/GameScreenWidgets.h"
#include "game/scene/MenuBuilder.h"
#include "game/scene/MenuTemplates.h"
#include "game/scene/SettingsScreen.h"
#include "game/scene/TutorialBuilder.h"
#include "game/scene/SkillScreens.h"
#include "game/scene/UiParts.h"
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

Label& AddCoinLabel(Engine::Component& screen) {
    // Above the game's name, in the top right corner.
    Label& caption = UiParts::AddLabel("Coins Caption", screen, "Coins", 40, {1.0f, 1.0f},
                                       {-260.0f, -36.0f}, {160.0f, 56.0f});
    caption.SetAlignment(Engine::Ui::Align::Right);
    Label& coins = UiParts::AddLabel("Coins", screen, "0", 44, {1.0f, 1.0f}, {-86.0f, -36.0f},
                                     {160.0f, 56.0f});
    coins.SetAlignment(Engine::Ui::Align::Left);
    return coins;
}

// The shop is a panel of its own, shown by activating its object.
void BuildShop(Engine::Component& canvas, UIManager& manager) {
    Rectangle& shop = Engine::Ui::CreateElement(std::string(ScreensBuilder::kShopName), canvas);
    shop.Stretch();
    auto& background = Engine::Ui::Create<Image>("Background", shop);
    background.Rect()->Stretch();
    background.SetColor({0.106f, 0.141f, 0.2f, 0.97f});
    BindBackKey(MenuBuilder::BuildShop(shop, manager));
    shop.Object().SetActive(false);
    manager.shopManager = &shop.Object();
}

void FillGame(CanvasGroup& screen, UIManager& manager) {
    manager.coinsTexts.emplace_back(&AddCoinLabel(screen));
    manager.levelText = &UiParts::AddLabel("Level", screen, "Level 1", 60, {0.5f, 1.0f},
                                           {0.0f, -350.0f}, {600.0f, 80.0f});
    GameScreenWidgets::Build(screen);
    manager.progressBar = &UiParts::AddBar("Progress Bar", screen, {0.5f, 1.0f}, {0.0f, -420.0f},
                                           {900.0f, 36.0f}, {0.36f, 0.82f, 0.36f, 1.0f});
    // In the bottom-left corner: the tap button owns the bottom centre.
    BindBackKey(AddScreenButton("Pause Button", screen, "Pause", {40.0f, 40.0f}, manager,
                                &UIManager::SetMenuPause, {0.0f, 0.0f}, {260.0f, 120.0f}));
}

void FillMenu(CanvasGroup& screen, UIManager& manager) {
    MenuBuilder::Build(screen, manager);
}

// The chapter and the rewards of a level's end.
void AddRewards(CanvasGroup& screen) {
    auto& end = screen.Object().AddComponent<UILevelComplete>();
    end._txtChapter = &UiParts::AddLabel("Chapter", screen, "", 64, {0.5f, 1.0f}, {0.0f, -380.0f},
                                         {900.0f, 90.0f});
    Rectangle& row = Engine::Ui::CreateElement("Rewards", screen);
    row.Place({0.5f, 0.5f}, {0.0f, 200.0f}, {1000.0f, 240.0f});
    auto& layout = row.Object().AddComponent<Engine::Ui::HorizontalLayout>();
    layout.SetSpacing(24.0f);
    layout.SetChildAlignment(Engine::Ui::Align::Center);
    auto& list = row.Object().AddComponent<UIItemList>();
    list._container = &row;
    list._itemTemplate = MenuTemplates::RewardCell();
    list._layoutGroup = &layout;
    end._itemList = &list;
}

void FillMenuGame(CanvasGroup& screen, UIManager&) {
    SkillScreens::BuildCards(screen);
}

void FillMenuPause(CanvasGroup& screen, UIManager& manager) {
    SkillScreens::BuildPause(screen, manager);
}

void FillLevelComplete(CanvasGroup& screen, UIManager& manager) {
    AddRewards(screen);
    AddScreenButton("Next Button", screen, "Next", {0.0f, 560.0f}, manager,
                    &UIManager::RetryButtonCallback);
    AddScreenButton("Home Button", screen, "Home", {0.0f, 360.0f}, manager, &UIManager::SetMenu);
}

void FillGameOver(CanvasGroup& screen, UIManager& manager) {
    AddRewards(screen);
    AddScreenButton("Retry Button", screen, "Retry", {0.0f, 560.0f}, manager,
                    &UIManager::RetryButtonCallback);
    AddScreenButton("Home Button", screen, "Home", {0.0f, 360.0f}, manager, &UIManager::SetMenu);
}

void FillRewardItem(CanvasGroup& screen, UIManager&) {
    SkillScreens::BuildRewardHero(screen);
}

void FillSettings(CanvasGroup& screen, UIManager& manager) {
    SettingsScreen::Fill(screen, manager);
    BindBackKey(AddScreenButton("Close Button", screen, "Close", {0.0f, 360.0f}, manager,
                                &UIManager::CloseSettings));
}

constexpr glm::vec4 kNoBackground{0.0f};
constexpr glm::vec4 kPlainBackground{0.08f, 0.09f, 0.12f, 0.88f};

// Drawing order, bottom first.
constexpr ScreensBuilder::Screen kScreens[] = {
    {"GAME", "Game", kNoBackground, &UIManager::GAME, FillGame},
    {"MENU", "Menu", {0.11f, 0.16f, 0.24f, 0.94f}, &UIManager::MENU, FillMenu},
    {"MENUGAME",
     "Choose a Skill",
     {0.18f, 0.12f, 0.28f, 0.88f},
     &UIManager::MENUGAME,
     FillMenuGame},
    {"MENUPAUSE", "Paused", kPlainBackground, &UIManager::MENUPAUSE, FillMenuPause},
    {"LEVELCOMPLETE",
     "Level Complete",
     {0.10f, 0.30f, 0.16f, 0.90f},
     &UIManager::LEVELCOMPLETE,
     FillLevelComplete},
    {"GAMEOVER", "Game Over", {0.35f, 0.08f, 0.08f, 0.90f}, &UIManager::GAMEOVER, FillGameOver},
    {"REWARDITEM", "New Hero", kPlainBackground, &UIManager::REWARDITEM, FillRewardItem},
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

    world.EndBuild();
    return manager;
}

}  // namespace Lanehold
