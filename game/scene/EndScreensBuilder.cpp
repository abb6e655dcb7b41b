/*
 * Builds the contents of the win and loss screens on canvas groups handed in by the caller. The
 * visible parts hang under a column made in the screen, while the end-screen component and the
 * animator sit on the screen's own object. The helpers create the parts and store pointers to them
 * in those components, so the component has to be added before the caption, rewards and home
 * button are built. Clicks go through checked references to the manager or to the end-screen
 * component.
 */
#include "game/scene/EndScreensBuilder.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Rectangle.h"
#include "game/gameplay/ui/LossHint.h"
#include "game/gameplay/ui/UIItemList.h"
#include "game/gameplay/ui/UILevelComplete.h"
#include "game/scene/MenuTemplates.h"
#include "game/scene/SceneNames.h"
#include "game/scene/UiKit.h"
#include "game/template/core/UIManager.h"
#include "game/template/screens/UIAnimator.h"

namespace Lanehold {

namespace {

using Engine::Ui::Image;
using Engine::Ui::Label;
using Engine::Ui::Rectangle;
using UISystems::UIManager;

constexpr glm::vec2 kTop{0.5f, 1.0f};
constexpr glm::vec2 kButtonSize{560.0f, 150.0f};
// Both screens use these two rows for their buttons. They lie 180 apart and a button is 150 high,
// which leaves a gap of 30.
constexpr float kFirstButton = 1330.0f;
constexpr float kSecondButton = 1510.0f;

// The banner across the top, with the screen's title.
Rectangle& Ribbon(Engine::Component& screen, UiKit::Style style, const std::string& title) {
    Image& ribbon = UiKit::Panel("Ribbon", screen, style, kTop, {0.0f, -250.0f}, {900.0f, 170.0f});
    ribbon.SetCatchesTouches(false);
    Label& label = UiKit::Text("Title", ribbon, title, 88.0f, {0.5f, 0.5f}, {0.0f, 4.0f},
                               {860.0f, 150.0f}, true);
    // Primary is the one style here that takes dark ink; a Danger ribbon gets white text.
    label.SetColor(style == UiKit::Style::Primary ? UiKit::kInk : UiKit::kWhite);
    return *ribbon.Rect();
}

// The chapter over the time, in one container that grows in as a whole.
Rectangle& Caption(Engine::Component& screen, UILevelComplete& end, const std::string& timeCaption,
                   float top) {
    // The labels hang under this box rather than the screen, so an animator that is given the box
    // moves or scales both lines together.
    Rectangle& box = Engine::Ui::CreateElement("Caption", screen);
    box.Place(kTop, {0.0f, -top}, {900.0f, 200.0f});
    end._txtChapter =
        &UiKit::Text("Chapter", box, "", UiKit::kHeader, kTop, {0.0f, 0.0f}, {900.0f, 90.0f}, true);
    // The caption is aligned right and the time left, so the two meet in the middle and read as
    // one line whatever the caption's length.
    Label& caption =
        UiKit::Text("Time Caption", box, timeCaption, UiKit::kBody, kTop, {-175.0f, -110.0f},
                    {400.0f, 70.0f}, false, Engine::Ui::Align::Right);
    caption.SetColor(UiKit::kMuted);
    end._textClearTime =
        &UiKit::Text("Clear Time", box, "00:00", UiKit::kHeader, kTop, {165.0f, -102.0f},
                     {260.0f, 80.0f}, true, Engine::Ui::Align::Left);
    return box;
}

// Three slots in a row, the middle one raised; each slot's first child is its star.
Rectangle& Stars(Engine::Component& screen) {
    Rectangle& row = Engine::Ui::CreateElement("Stars", screen);
    row.Place(kTop, {0.0f, -700.0f}, {760.0f, 240.0f});
    // Slots are 200 wide and 250 apart, leaving 50 between them. The outer two sit 30 lower than
    // the middle one.
    const float xs[] = {-250.0f, 0.0f, 250.0f};
    const float ys[] = {-30.0f, 0.0f, -30.0f};
    for (int i = 0; i < 3; ++i) {
        Image& slot = UiKit::Picture("Slot " + std::to_string(i + 1), row, "ui/star_off.png", kTop,
                                     {xs[i], ys[i]}, {200.0f, 200.0f});
        // The lit star is the same size as its slot and centred on it, so it covers the unlit
        // picture exactly while shown.
        UiKit::Picture("Star", slot, "ui/star.png", {0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 200.0f});
    }
    return row;
}

// "Rewards" over a centred row of reward cells.
void Rewards(Engine::Component& screen, UILevelComplete& end, float top) {
    Label& header = UiKit::Text("Rewards Caption", screen, "Rewards", UiKit::kBody, kTop,
                                {0.0f, -top}, {900.0f, 60.0f}, true);
    header.SetColor(UiKit::kMuted);
    Rectangle& row = Engine::Ui::CreateElement("Rewards", screen);
    row.Place(kTop, {0.0f, -(top + 70.0f)}, {1000.0f, 240.0f});
    auto& layout = row.Object().AddComponent<Engine::Ui::HorizontalLayout>();
    layout.SetSpacing(24.0f);
    layout.SetChildAlignment(Engine::Ui::Align::Center);
    // The list sits on the row it fills: container, layout and cell template all have to be set
    // here, as the row itself is created without cells.
    auto& list = row.Object().AddComponent<UIItemList>();
    list._container = &row;
    list._itemTemplate = MenuTemplates::RewardCell();
    list._layoutGroup = &layout;
    end._itemList = &list;
}

Engine::Ui::Button& ControllerButton(const char* name, Engine::Component& screen,
                                     UiKit::Style style, const char* caption, float top,
                                     UIManager& manager, void (UIManager::*operation)()) {
    // The click handler runs long after this function has returned, so it holds its own copy of
    // the reference and tests it on each click. If the manager is gone, the click does nothing.
    const Engine::Ref<UIManager> target(&manager);
    return UiKit::Button(
        name, screen, style, caption, kTop, {0.0f, -top}, kButtonSize,
        [target, operation] {
            if (target) {
                ((*target).*operation)();
            }
        },
        UiKit::kHeader);
}

Engine::Ui::Button& HomeButton(Engine::Component& screen, UILevelComplete& end) {
    // Home goes to the end-screen component rather than the manager, with the same test before the
    // call.
    const Engine::Ref<UILevelComplete> target(&end);
    return UiKit::Button(
        SceneNames::kHomeButton, screen, UiKit::Style::Secondary, "Home", kTop,
        {0.0f, -kSecondButton}, kButtonSize,
        [target] {
            if (target) {
                target->OnHomeClick();
            }
        },
        UiKit::kHeader);
}

}  // namespace

void EndScreensBuilder::BuildWin(Engine::Ui::CanvasGroup& screen, UIManager& manager) {
    Engine::Ui::Rectangle& column = UiKit::Column(screen);
    auto& end = screen.Object().AddComponent<UILevelComplete>();
    auto& animator = screen.Object().AddComponent<UISystems::UIAnimator>();
    animator.topRibbon = &Ribbon(column, UiKit::Style::Primary, "Level Complete");
    // Caption fills in the chapter and time labels of the end component as well as returning the
    // box for the animator.
    animator.levelCompleteTextContainer = &Caption(column, end, "Clear time", 450.0f);
    animator.starsContainer = &Stars(column);
    Rewards(column, end, 960.0f);
    // The stored chapter has moved on: the level it starts is the next one.
    animator.nextButton =
        ControllerButton(SceneNames::kNextButton, column, UiKit::Style::Primary, "Next",
                         kFirstButton, manager, &UIManager::NextLevelButtonCallback)
            .Object()
            .GetComponent<Rectangle>();
    HomeButton(column, end);
}

void EndScreensBuilder::BuildLoss(Engine::Ui::CanvasGroup& screen, UIManager& manager) {
    Engine::Ui::Rectangle& column = UiKit::Column(screen);
    auto& end = screen.Object().AddComponent<UILevelComplete>();
    auto& animator = screen.Object().AddComponent<UISystems::UIAnimator>();
    // The returned ribbon is not passed to the animator here; on this screen the animator is given
    // the home button alone.
    Ribbon(column, UiKit::Style::Danger, "Defeat");
    Caption(column, end, "Survived", 450.0f);
    // The rewards start at 700 instead of the win screen's 960, because there is no star row; the
    // space gained below holds the hint.
    Rewards(column, end, 700.0f);
    // What to try next, drawn from the run.
    Image& box = UiKit::Panel("Hint", column, UiKit::Style::PanelLight, kTop, {0.0f, -1040.0f},
                              {920.0f, 170.0f});
    box.SetCatchesTouches(false);
    auto& hint = screen.Object().AddComponent<LossHint>();
    hint.hintText =
        &UiKit::Text("Text", box, "", UiKit::kBody, {0.5f, 0.5f}, {0.0f, 0.0f}, {860.0f, 150.0f});
    // Retry takes the row that Next has on the win screen, with Home below it on both.
    ControllerButton("Retry Button", column, UiKit::Style::Primary, "Retry", kFirstButton, manager,
                     &UIManager::RetryButtonCallback);
    animator.homeButton = HomeButton(column, end).Object().GetComponent<Rectangle>();
}

}  // namespace Lanehold
