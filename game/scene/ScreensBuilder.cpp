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
#include "engine/ui/Slider.h"
#include "game/template/core/UIManager.h"

namespace Lanehold {

namespace {

using Engine::Ui::CanvasGroup;
using Engine::Ui::Image;
using Engine::Ui::Label;
using Engine::Ui::Rectangle;
using UISystems::UIManager;

constexpr glm::vec4 kWhite{1.0f};
constexpr glm::vec4 kButtonColor{0.95f, 0.62f, 0.16f, 1.0f};
constexpr glm::vec4 kButtonTextColor{0.12f, 0.09f, 0.05f, 1.0f};

Label& AddLabel(const char* name, Engine::Component& parent, const std::string& text, float size,
                glm::vec2 anchor, glm::vec2 position, glm::vec2 box) {
    auto& label = Engine::Ui::Create<Label>(name, parent);
    label.SetText(text);
    label.SetFontSize(size);
    label.SetColor(kWhite);
    label.Rect()->Place(anchor, position, box);
    return label;
}

// A title across the top of a screen, below the game's name.
Label& AddTitle(Engine::Component& screen, std::string_view title) {
    Label& label = AddLabel("Title", screen, std::string(title), 88, {0.5f, 1.0f}, {0.0f, -240.0f},
                            {1000.0f, 130.0f});
    label.SetBold(true);
    return label;
}

Engine::Ui::Button& AddButton(const char* name, Engine::Component& parent,
                              const std::string& caption, glm::vec2 anchor, glm::vec2 position,
                              std::function<void()> onClick) {
    auto& image = Engine::Ui::Create<Image>(name, parent);
    image.SetColor(kButtonColor);
    image.Rect()->Place(anchor, position, {460.0f, 150.0f});
    auto& button = image.Object().AddComponent<Engine::Ui::Button>();
    button.Clicked().Add(std::move(onClick));
    Label& label =
        AddLabel("Caption", image, caption, 64, {0.5f, 0.5f}, {0.0f, 0.0f}, {440.0f, 140.0f});
    label.SetColor(kButtonTextColor);
    label.SetBold(true);
    return button;
}

// A button that drives the controller while it lives.
Engine::Ui::Button& AddScreenButton(const char* name, Engine::Component& parent,
                                    const std::string& caption, glm::vec2 position,
                                    UIManager& manager, void (UIManager::*operation)()) {
    Engine::Ref<UIManager> target(&manager);
    return AddButton(name, parent, caption, {0.5f, 0.0f}, position, [target, operation] {
        if (target) {
            ((*target).*operation)();
        }
    });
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
    Label& caption = AddLabel("Coins Caption", screen, "Coins", 40, {1.0f, 1.0f}, {-260.0f, -36.0f},
                              {160.0f, 56.0f});
    caption.SetAlignment(Engine::Ui::Align::Right);
    Label& coins =
        AddLabel("Coins", screen, "0", 44, {1.0f, 1.0f}, {-86.0f, -36.0f}, {160.0f, 56.0f});
    coins.SetAlignment(Engine::Ui::Align::Left);
    return coins;
}

Engine::Ui::Slider& AddProgressBar(Engine::Component& screen) {
    auto& back = Engine::Ui::Create<Image>("Progress Bar", screen);
    back.SetColor({0.0f, 0.0f, 0.0f, 0.45f});
    back.SetCatchesTouches(false);
    back.Rect()->Place({0.5f, 1.0f}, {0.0f, -420.0f}, {900.0f, 36.0f});
    auto& fill = Engine::Ui::Create<Image>("Fill", back);
    fill.SetColor({0.36f, 0.82f, 0.36f, 1.0f});
    fill.SetCatchesTouches(false);
    fill.Rect()->Stretch();
    auto& slider = back.Object().AddComponent<Engine::Ui::Slider>();
    slider.SetFillRect(fill.Rect());
    slider.SetValue(0);
    return slider;
}

// The shop is a panel of its own, shown by activating its object.
void BuildShop(Engine::Component& canvas, UIManager& manager) {
    Rectangle& shop = Engine::Ui::CreateElement(std::string(ScreensBuilder::kShopName), canvas);
    shop.Stretch();
    auto& background = Engine::Ui::Create<Image>("Background", shop);
    background.Rect()->Stretch();
    background.SetColor({0.20f, 0.14f, 0.08f, 0.94f});
    AddTitle(shop, ScreensBuilder::kShopTitle);
    manager.coinsTexts.emplace_back(&AddCoinLabel(shop));
    BindBackKey(AddScreenButton("Close Button", shop, "Close", {0.0f, 360.0f}, manager,
                                &UIManager::CloseShop));
    shop.Object().SetActive(false);
    manager.shopManager = &shop.Object();
}

void FillGame(CanvasGroup& screen, UIManager& manager) {
    manager.coinsTexts.emplace_back(&AddCoinLabel(screen));
    manager.levelText =
        &AddLabel("Level", screen, "Level 1", 60, {0.5f, 1.0f}, {0.0f, -350.0f}, {600.0f, 80.0f});
    manager.progressBar = &AddProgressBar(screen);
    BindBackKey(AddScreenButton("Pause Button", screen, "Pause", {0.0f, 140.0f}, manager,
                                &UIManager::SetMenuPause));
}

void FillMenu(CanvasGroup& screen, UIManager& manager) {
    manager.coinsTexts.emplace_back(&AddCoinLabel(screen));
    AddScreenButton("Play Button", screen, "Play", {0.0f, 760.0f}, manager,
                    &UIManager::RetryButtonCallback);
    AddScreenButton("Shop Button", screen, "Shop", {0.0f, 560.0f}, manager, &UIManager::SetShop);
    AddScreenButton("Settings Button", screen, "Settings", {0.0f, 360.0f}, manager,
                    &UIManager::SetSettingsOnMenu);
}

void FillMenuGame(CanvasGroup& screen, UIManager& manager) {
    // Until the cards themselves are on this screen, a level-up is only passed over.
    AddScreenButton("Continue Button", screen, "Continue", {0.0f, 560.0f}, manager,
                    &UIManager::CloseMenu);
}

void FillMenuPause(CanvasGroup& screen, UIManager& manager) {
    BindBackKey(AddScreenButton("Resume Button", screen, "Resume", {0.0f, 760.0f}, manager,
                                &UIManager::CloseMenu));
    AddScreenButton("Settings Button", screen, "Settings", {0.0f, 560.0f}, manager,
                    &UIManager::SetSettings);
}

void FillLevelComplete(CanvasGroup& screen, UIManager& manager) {
    AddScreenButton("Next Button", screen, "Next", {0.0f, 560.0f}, manager,
                    &UIManager::RetryButtonCallback);
    AddScreenButton("Home Button", screen, "Home", {0.0f, 360.0f}, manager, &UIManager::SetMenu);
}

void FillGameOver(CanvasGroup& screen, UIManager& manager) {
    AddScreenButton("Retry Button", screen, "Retry", {0.0f, 560.0f}, manager,
                    &UIManager::RetryButtonCallback);
    AddScreenButton("Home Button", screen, "Home", {0.0f, 360.0f}, manager, &UIManager::SetMenu);
}

void FillRewardItem(CanvasGroup& screen, UIManager& manager) {
    BindBackKey(AddScreenButton("Close Button", screen, "Close", {0.0f, 360.0f}, manager,
                                &UIManager::SetMenu));
}

void FillSettings(CanvasGroup& screen, UIManager& manager) {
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
    {"TUTORIAL", "", kNoBackground, &UIManager::TUTORIAL, nullptr},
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
