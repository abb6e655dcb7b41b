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
#include "engine/ui/Label.h"
#include "engine/ui/Rectangle.h"
#include "engine/ui/Slider.h"
#include "game/scene/GameScreenWidgets.h"
#include "game/scene/UiParts.h"
#include "game/template/core/UIManager.h"
#include "game/template/screens/SkillCardButtons.h"

namespace Lanehold {

namespace {

using Engine::Ui::CanvasGroup;
using Engine::Ui::Image;
using Engine::Ui::Label;
using Engine::Ui::Rectangle;
using UISystems::UIManager;

glm::vec4 BackgroundOf(std::string_view screen) {
    if (screen == "MENU") {
        return {0.11f, 0.16f, 0.24f, 0.94f};
    }
    if (screen == "MENUGAME") {
        return {0.18f, 0.12f, 0.28f, 0.88f};
    }
    if (screen == "LEVELCOMPLETE") {
        return {0.10f, 0.30f, 0.16f, 0.90f};
    }
    if (screen == "GAMEOVER") {
        return {0.35f, 0.08f, 0.08f, 0.90f};
    }
    if (screen == "LOADING") {
        return {0.05f, 0.05f, 0.07f, 1.0f};
    }
    return {0.08f, 0.09f, 0.12f, 0.88f};
}

// A title across the top of a screen, below the game's name.
Label& AddTitle(Engine::Component& screen, std::string_view title) {
    Label& label = UiParts::AddLabel("Title", screen, std::string(title), 88, {0.5f, 1.0f},
                                     {0.0f, -240.0f}, {1000.0f, 130.0f});
    label.SetBold(true);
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

CanvasGroup& AddScreen(Engine::Component& canvas, std::string_view name, std::string_view title,
                       bool background) {
    Rectangle& rect = Engine::Ui::CreateElement(std::string(name), canvas);
    rect.Stretch();
    // Hidden until the controller shows it.
    auto& group = rect.Object().AddComponent<CanvasGroup>();
    group.SetAlpha(0.0f);
    group.SetInteractable(false);
    group.SetBlocksTouches(false);
    if (background) {
        auto& image = Engine::Ui::Create<Image>("Background", rect);
        image.Rect()->Stretch();
        image.SetColor(BackgroundOf(name));
    }
    if (!title.empty()) {
        AddTitle(group, title);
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

// Three cards as plain buttons, top down: the name over the card's text. None lies where the
// tap button is, so quick taps going on as the screen opens pick no card.
void BuildSkillCards(CanvasGroup& screen) {
    auto& cards = screen.Object().AddComponent<UISystems::SkillCardButtons>();
    for (int i = 0; i < UISystems::SkillCardButtons::kCards; ++i) {
        const std::string name = "Card " + std::to_string(i + 1);
        Engine::Ui::Button& button = UiParts::AddButton(
            name.c_str(), screen, "", {0.5f, 0.5f}, {0.0f, 420.0f - 305.0f * static_cast<float>(i)},
            [] {}, {900.0f, 290.0f}, UiParts::kPanelColor);
        auto& card = cards.cards[static_cast<size_t>(i)];
        card.button = &button;
        // The caption is the card's name; its text goes under it.
        Label* caption = button.Object().GetComponentInChildren<Label>(true);
        caption->Rect()->Place({0.5f, 1.0f}, {0.0f, -20.0f}, {860.0f, 110.0f});
        caption->SetColor(UiParts::kWhite);
        card.nameText = caption;
        Label& text = UiParts::AddLabel("Text", button, "", 46, {0.5f, 0.0f}, {0.0f, 30.0f},
                                        {860.0f, 130.0f});
        card.descriptionText = &text;
    }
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
    AddScreenButton("Close Button", shop, "Close", {0.0f, 360.0f}, manager, &UIManager::CloseShop);
    shop.Object().SetActive(false);
    manager.shopManager = &shop.Object();
}

}  // namespace

UIManager& ScreensBuilder::Build(Engine::World& world) {
    world.BeginBuild();
    Engine::Ui::Canvas& canvas = Engine::Ui::CreateCanvas(world, "Screens", kSortOrder);
    // The controller's references are set before its creation hook runs (at the build's end).
    UIManager& manager = canvas.Object().AddComponent<UIManager>();

    for (const Screen& screen : kScreens) {
        if (screen.name == "SETTINGS") {
            // The shop lies over the full screens and under the overlays.
            BuildShop(canvas, manager);
        }
        const bool background = screen.name != "GAME" && screen.name != "TUTORIAL";
        CanvasGroup& group = AddScreen(canvas, screen.name, screen.title, background);
        const Engine::Ref<CanvasGroup> ref(&group);
        if (screen.name == "GAME") {
            manager.GAME = ref;
            manager.coinsTexts.emplace_back(&AddCoinLabel(group));
            manager.levelText = &UiParts::AddLabel("Level", group, "Level 1", 60, {0.5f, 1.0f},
                                                   {0.0f, -350.0f}, {600.0f, 80.0f});
            GameScreenWidgets::Build(group);
            manager.progressBar =
                &UiParts::AddBar("Progress Bar", group, {0.5f, 1.0f}, {0.0f, -420.0f},
                                 {900.0f, 36.0f}, {0.36f, 0.82f, 0.36f, 1.0f});
            // In the bottom-left corner: the tap button owns the bottom centre.
            AddScreenButton("Pause Button", group, "Pause", {40.0f, 40.0f}, manager,
                            &UIManager::SetMenuPause, {0.0f, 0.0f}, {260.0f, 120.0f});
        } else if (screen.name == "MENU") {
            manager.MENU = ref;
            manager.coinsTexts.emplace_back(&AddCoinLabel(group));
            AddScreenButton("Play Button", group, "Play", {0.0f, 760.0f}, manager,
                            &UIManager::RetryButtonCallback);
            AddScreenButton("Shop Button", group, "Shop", {0.0f, 560.0f}, manager,
                            &UIManager::SetShop);
            AddScreenButton("Settings Button", group, "Settings", {0.0f, 360.0f}, manager,
                            &UIManager::SetSettingsOnMenu);
        } else if (screen.name == "MENUGAME") {
            manager.MENUGAME = ref;
            BuildSkillCards(group);
        } else if (screen.name == "MENUPAUSE") {
            manager.MENUPAUSE = ref;
            AddScreenButton("Resume Button", group, "Resume", {0.0f, 760.0f}, manager,
                            &UIManager::CloseMenu);
            AddScreenButton("Settings Button", group, "Settings", {0.0f, 560.0f}, manager,
                            &UIManager::SetSettings);
        } else if (screen.name == "LEVELCOMPLETE") {
            manager.LEVELCOMPLETE = ref;
            AddScreenButton("Next Button", group, "Next", {0.0f, 560.0f}, manager,
                            &UIManager::RetryButtonCallback);
            AddScreenButton("Home Button", group, "Home", {0.0f, 360.0f}, manager,
                            &UIManager::SetMenu);
        } else if (screen.name == "GAMEOVER") {
            manager.GAMEOVER = ref;
            AddScreenButton("Retry Button", group, "Retry", {0.0f, 560.0f}, manager,
                            &UIManager::RetryButtonCallback);
            AddScreenButton("Home Button", group, "Home", {0.0f, 360.0f}, manager,
                            &UIManager::SetMenu);
        } else if (screen.name == "REWARDITEM") {
            manager.REWARDITEM = ref;
            AddScreenButton("Close Button", group, "Close", {0.0f, 360.0f}, manager,
                            &UIManager::SetMenu);
        } else if (screen.name == "SETTINGS") {
            manager.SETTINGS = ref;
            AddScreenButton("Close Button", group, "Close", {0.0f, 360.0f}, manager,
                            &UIManager::CloseSettings);
        } else if (screen.name == "NOTIBOX") {
            manager.NOTIBOX = ref;
        } else if (screen.name == "TUTORIAL") {
            manager.TUTORIAL = ref;
        } else if (screen.name == "LOADING") {
            manager.LOADING = ref;
        }
    }

    world.EndBuild();
    return manager;
}

}  // namespace Lanehold
