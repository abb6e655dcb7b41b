/*
 * Builds the tutorial overlay as a set of hidden steps under one screen, plus a touch lock on top
 * of them. Fill goes through a table of steps, has BuildStep make the objects for each, and files
 * the result in the TutorialManager's list under the step's id. The control a step points at is
 * not looked up while building: the table holds finders, closures that search the world by name or
 * type each time they are called and give null while the control is missing or hidden. That lets a
 * step be built before its target exists. The finders keep a reference to the world, so it has to
 * outlive them.
 */
#include "game/scene/TutorialBuilder.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rectangle.h"
#include "game/gameplay/ui/DelayedButton.h"
#include "game/gameplay/ui/UIComboSlider.h"
#include "game/gameplay/ui/guide/UIElementGuide.h"
#include "game/scene/ElementChart.h"
#include "game/scene/SceneNames.h"
#include "game/scene/UiKit.h"
#include "game/template/ProgressUIManager.h"
#include "game/template/core/AnimatedElement.h"
#include "game/template/core/PopOut.h"
#include "game/template/core/UIManager.h"
#include "game/template/screens/SkillCardUI.h"
#include "game/template/tutorial/TutorialHand.h"
#include "game/template/tutorial/TutorialHole.h"
#include "game/template/tutorial/TutorialManager.h"
#include "game/template/tutorial/TutorialPointer.h"
#include "game/template/tutorial/TutorialStep.h"

namespace Lanehold {

namespace {

using Engine::Ui::Image;
using Engine::Ui::Label;
using Engine::Ui::Rectangle;
using UiKit::Style;

constexpr glm::vec2 kMiddle{0.5f, 0.5f};
// Fully transparent, for images that matter for their place or their touches and not for their
// look: the overlay, the clickable area and the lock.
constexpr glm::vec4 kClear{0.0f};
constexpr glm::vec4 kShade{0.02f, 0.03f, 0.06f, 0.72f};
constexpr glm::vec2 kTextBox{940.0f, 230.0f};

// --- finding the control a step points at ----------------------------------------------------

Rectangle* Shown(Engine::SceneObject* object) {
    // A hidden control counts as no control: callers get null for a missing object and for one
    // with an inactive parent alike.
    if (!object || !object->ActiveInHierarchy()) {
        return nullptr;
    }
    return object->GetComponent<Rectangle>();
}

// The object reached by names, each found below the one before.
Engine::SceneObject* Walk(Engine::World& world, const std::vector<std::string>& names) {
    Engine::SceneObject* at = nullptr;
    for (const std::string& name : names) {
        // Only the first name is searched for in the whole world; each later one is searched for
        // below the object just found. So {menu, tab bar, tab} finds the tab of that bar even if
        // another object elsewhere has the same name. An empty list gives null.
        at = at ? at->FindDescendant(name) : world.FindObject(name);
        if (!at) {
            return nullptr;
        }
    }
    return at;
}

TutorialPointer::Finder Named(Engine::World& world, std::initializer_list<std::string_view> names) {
    // The names are copied into strings because the closure runs long after this call. The list
    // and its views, some of them into local strings of Fill, are gone by then.
    std::vector<std::string> path(names.begin(), names.end());
    // The walk is repeated on each call and no result is kept, so a control that is rebuilt, shown
    // or hidden later is still found correctly.
    return [&world, path] { return Shown(Walk(world, path)); };
}

// The first button on show under the named object (a bag's first item, a screen's first
// card), whatever the cells are called.
TutorialPointer::Finder FirstButtonUnder(Engine::World& world,
                                         std::initializer_list<std::string_view> names) {
    std::vector<std::string> path(names.begin(), names.end());
    return [&world, path]() -> Rectangle* {
        Engine::SceneObject* at = Walk(world, path);
        if (!at) {
            return nullptr;
        }
        std::vector<Engine::Ui::Button*> buttons;
        at->GetComponentsInChildren(buttons);
        for (Engine::Ui::Button* button : buttons) {
            // Buttons that are hidden or can't be pressed are passed over, so the hand doesn't
            // send the player to a control that won't react. If none is left the finder gives
            // null.
            if (button->Object().ActiveInHierarchy() && button->IsInteractable()) {
                return Shown(&button->Object());
            }
        }
        return nullptr;
    };
}

// The first hero card on the card screen (what the first offer's hint recommends), else the
// first card.
TutorialPointer::Finder HeroCardOrFirst(Engine::World& world) {
    // The fallback finder is made once and copied into the closure. It takes over when the screen
    // isn't found and also when no visible card has its hint image switched on.
    TutorialPointer::Finder first = FirstButtonUnder(world, {SceneNames::kMenuGame});
    return [&world, first]() -> Rectangle* {
        if (Engine::SceneObject* screen = world.FindObject(SceneNames::kMenuGame)) {
            std::vector<SkillCardUI*> cards;
            screen->GetComponentsInChildren(cards);
            for (SkillCardUI* card : cards) {
                // The card has to be visible through all its parents, but for the hint image its
                // own switch is enough, as this test is about whether the card is marked. A card
                // without a hint image is skipped.
                if (card->Object().ActiveInHierarchy() && card->notiImage &&
                    card->notiImage->ActiveSelf()) {
                    return Shown(&card->Object());
                }
            }
        }
        return first();
    };
}

// Finds the meter by its component type, so unlike the other finders it doesn't depend on an
// object name.
TutorialPointer::Finder ComboMeter(Engine::World& world) {
    return [&world]() -> Rectangle* {
        auto* meter = world.FindFirst<Korvex::UIComboSlider>();
        return meter ? Shown(&meter->Object()) : nullptr;
    };
}

// --- the parts of a step -----------------------------------------------------------------------

struct StepParts {
    // Plain pointers to components that belong to the step's objects; the struct owns nothing. It
    // lets the content callback and Fill adjust a step after its parts exist.
    TutorialStep* step = nullptr;
    TutorialPointer* pointer = nullptr;
    Rectangle* root = nullptr;
};

// `content` adds what the step shows besides its text, under the hand.
StepParts BuildStep(Rectangle& overlayRoot, int id, TutorialPointer::Finder find,
                    const std::string& text, const std::function<void(StepParts&)>& content) {
    // The parts are created from back to front: overlay, hole, clickable area, text, extra
    // content, hand. Later siblings lie over earlier ones, so moving a block changes what covers
    // what.
    Rectangle& root = Engine::Ui::CreateElement("Step " + std::to_string(id), overlayRoot);
    root.Stretch();
    auto& step = root.Object().AddComponent<TutorialStep>();
    step.tutorialId = id;

    // The overlay is only a clear carrier that lets touches by. The darkness comes from its four
    // shade children, which leave the hole between them open.
    auto& overlay = Engine::Ui::Create<Image>("Overlay", root);
    overlay.Rect()->Stretch();
    overlay.SetColor(kClear);
    overlay.SetCatchesTouches(false);
    auto& hole = overlay.Object().AddComponent<TutorialHole>();
    static constexpr const char* kShades[] = {"Shade Top", "Shade Bottom", "Shade Left",
                                              "Shade Right"};
    // The loop runs over the hole's own array and takes the names by the same index, so kShades
    // needs a name for each entry of that array.
    for (size_t i = 0; i < hole.shades.size(); ++i) {
        auto& shade = Engine::Ui::Create<Image>(kShades[i], overlay);
        shade.SetColor(kShade);
        hole.shades[i] = &shade;
    }
    step.overlay = &overlay;

    // Where the hole waits while there is no control to point at: the screen's middle.
    Rectangle& unmask = Engine::Ui::CreateElement("Unmask", root);
    unmask.Place(kMiddle, {0.0f, 0.0f}, {300.0f, 300.0f});
    step.unmask = &unmask;
    hole.hole = &unmask;

    auto& area = Engine::Ui::Create<Image>("Clickable Area", root);
    area.Rect()->Place(kMiddle, {0.0f, 0.0f}, {300.0f, 300.0f});
    area.SetColor(kClear);
    auto& areaButton = area.Object().AddComponent<Engine::Ui::Button>();
    // The handler holds a Ref and tests it before the call, and the subscription is also bound to
    // the step's Life(), so a click doesn't reach a step that is gone.
    const Engine::Ref<TutorialStep> self(&step);
    areaButton.Clicked().Add(step.Life(), [self] {
        if (self) {
            self->OnClickableAreaClicked();
        }
    });
    step.clickableArea = area.Rect();

    auto& pointer = root.Object().AddComponent<TutorialPointer>();
    // The finder may be empty here: the element guide step passes null, and its content callback
    // sets the real one further down.
    pointer.find = std::move(find);
    pointer.unmask = &unmask;
    pointer.clickableArea = &areaButton;

    // A step with an empty text gets no box, and the pointer's text keeps its default. The element
    // guide is such a step, as its panel brings its own words.
    if (!text.empty()) {
        Image& box = UiKit::Panel("Text", root, Style::Panel, kMiddle, {0.0f, 300.0f}, kTextBox);
        box.SetCatchesTouches(false);
        // The caption is smaller than its box to leave a margin: 940 by 230 less 60 by 30 gives
        // 880 by 200, so 30 units at each side and 15 above and below.
        Label& label = UiKit::Text("Caption", box, text, UiKit::kBody, kMiddle, {0.0f, 0.0f},
                                   kTextBox - glm::vec2(60.0f, 30.0f));
        label.SetCatchesTouches(false);
        pointer.text = box.Rect();
        // The text pops up as the step opens.
        box.Object().AddComponent<PopOut>(true, 0.0f, true);
    }

    // The content runs once the pointer is set up, so it can replace the finder, and before the
    // hand is made, so that the hand stays on top. The pointer's hand is not set yet at that
    // moment.
    StepParts parts{&step, &pointer, &root};
    if (content) {
        content(parts);
    }

    // The hand's fingertip is its pivot: it touches the control.
    Image& hand =
        UiKit::Picture("Hand", root, "ui/hand.png", kMiddle, {0.0f, 0.0f}, {150.0f, 150.0f});
    hand.SetCatchesTouches(false);
    // On the 150-unit picture this pivot lies 45 units from the left and 138 from the bottom, that
    // is 12 below the top edge. Another hand picture needs its own values, or the tip will miss
    // the control.
    hand.Rect()->SetPivot({0.3f, 0.92f});
    auto& pulse = hand.Object().AddComponent<TutorialHand>();
    pulse.hand = hand.Rect();
    pointer.hand = hand.Rect();

    // The step is switched off as a whole once it is complete, so a freshly built overlay shows
    // nothing.
    root.Object().SetActive(false);
    return parts;
}

// --- the element guide -------------------------------------------------------------------------

ProgressUIManager& BuildPageStrip(Engine::Component& panel, UISystems::UIManager& manager) {
    // Makes three strips in the same place, with one, two and three dots, and leaves them all
    // hidden. A strip's background and its lit dots are filed under the same position, the page
    // count less one, so both lists must be filled in this order.
    Rectangle& strip = Engine::Ui::CreateElement("Pages", panel);
    strip.Place({0.5f, 0.0f}, {0.0f, 250.0f}, {260.0f, 50.0f});
    auto& progress = strip.Object().AddComponent<ProgressUIManager>();
    constexpr float kGap = 64.0f;
    std::vector<ProgressUIManager::Objects*> lists = {
        &progress.progressNode1, &progress.progressNode2, &progress.progressNode3};
    for (int count = 1; count <= 3; ++count) {
        // One dot gives a strip 76 units wide, two give 140 and three give 204.
        const float width = kGap * static_cast<float>(count) + 12.0f;
        Image& background =
            UiKit::Rounded("Strip " + std::to_string(count), strip, {0.0f, 0.0f, 0.0f, 0.4f},
                           kMiddle, {0, 0}, {width, 52.0f});
        background.SetCatchesTouches(false);
        progress.bgNots.emplace_back(&background.Object());
        for (int i = 0; i < count; ++i) {
            // Centres the row on the strip: with three dots x is -64, 0 and 64, with two it is -32
            // and 32. The half is a float, so even counts don't lose it to integer division.
            const float x = (static_cast<float>(i) - (count - 1) * 0.5f) * kGap;
            Image& dark = UiKit::Picture("Dot", background, "ui/circle.png", kMiddle, {x, 0.0f},
                                         {30.0f, 30.0f});
            dark.SetColor({1.0f, 1.0f, 1.0f, 0.25f});
            dark.SetCatchesTouches(false);
            // The lit dot is a child of the faint one and covers it exactly. Only the lit dots go
            // into the lists, so switching one off leaves the faint dot in sight.
            Image& lit =
                UiKit::Picture("Lit", dark, "ui/circle.png", kMiddle, {0, 0}, {30.0f, 30.0f});
            lit.SetColor(UiKit::kAmber);
            lit.SetCatchesTouches(false);
            lists[static_cast<size_t>(count - 1)]->emplace_back(&lit.Object());
        }
        background.Object().SetActive(false);
    }
    manager.progressNot = &progress;
    return progress;
}

// Adds the guide panel to a step that BuildStep has begun, then gives the step's pointer a finder
// for the panel's own buttons. It also hands the page strip to the manager.
void BuildElementGuide(StepParts& parts, UISystems::UIManager& manager) {
    Rectangle& root = *parts.root;
    Image& panel = UiKit::Panel("Element Guide", root, Style::Panel, kMiddle, {0.0f, 80.0f},
                                {940.0f, 1100.0f});
    panel.Object().AddComponent<PopOut>(true, 0.0f, true);
    auto& guide = panel.Object().AddComponent<UIElementGuide>();
    UiKit::Text("Title", panel, "Elements", UiKit::kHeader, {0.5f, 1.0f}, {0.0f, -40.0f},
                {860.0f, 90.0f}, true)
        .SetColor(UiKit::kGold);
    guide.description = &UiKit::Text("Description", panel, "", UiKit::kBody, kMiddle,
                                     {0.0f, 250.0f}, {840.0f, 300.0f});
    ElementChart::Build(panel, {0.0f, -40.0f});
    BuildPageStrip(panel, manager);
    const Engine::Ref<UIElementGuide> self(&guide);
    // Next and the close button share one spot at the bottom centre. Next is 420 by 140, and the
    // close button, 840 by 280, has just that size at half scale.
    auto& next = UiKit::Button("Next Button", panel, Style::Primary, "Next", {0.5f, 0.0f},
                               {0.0f, 60.0f}, {420.0f, 140.0f}, [self] {
                                   if (self) {
                                       self->OnNext();
                                   }
                               });
    guide.buttonNext = next.Object().GetComponent<Rectangle>();
    // Built at twice its size: it comes in at half scale.
    auto& close = UiKit::Button(
        "Close Button", panel, Style::Secondary, "Got it", {0.5f, 0.0f}, {0.0f, 60.0f},
        {840.0f, 280.0f},
        [self] {
            if (self) {
                self->OnClose();
            }
        },
        UiKit::kBody * 2.0f);
    // Its own growth is its scale: no shrinking under the finger.
    close.Object().GetComponent<UISystems::AnimatedElement>()->SetEnabled(false);
    close.Object().AddComponent<Engine::Ui::CanvasGroup>();
    close.Object().AddComponent<DelayedButton>();
    // The pivot at its bottom: it grows from where the next button stood.
    close.Object().GetComponent<Rectangle>()->SetPivot({0.5f, 0.0f});
    guide.buttonClose = close.Object().GetComponent<Rectangle>();

    // The hand points at whichever of the two buttons is there to press.
    const Engine::Ref<UIElementGuide> guideRef(&guide);
    parts.pointer->find = [guideRef]() -> Rectangle* {
        if (!guideRef) {
            return nullptr;
        }
        // Next is tested first, so it wins should both be active. With neither active the finder
        // gives null.
        for (const auto& button : {guideRef->buttonNext, guideRef->buttonClose}) {
            if (button && button->Object().ActiveInHierarchy()) {
                return button.Get();
            }
        }
        return nullptr;
    };
    parts.pointer->padding = 10.0f;
}

}  // namespace

// Sets up the whole overlay in one call. The screen's object must already have a Rectangle, since
// the steps are placed under it. A second call on the same screen would add another manager and
// another set of steps.
void TutorialBuilder::Fill(Engine::Ui::CanvasGroup& screen, UISystems::UIManager& manager) {
    // Its steps show and hide themselves (and the screen with them); where none is shown
    // nothing takes a touch.
    screen.SetInteractable(true);
    screen.SetBlocksTouches(true);
    Rectangle& root = *screen.Object().GetComponent<Rectangle>();
    Engine::World& world = screen.Object().GetWorld();
    auto& tutorial = screen.Object().AddComponent<TutorialManager>();

    struct Authored {
        // The id is also the step's slot in the manager's list, so it must be unique and fit the
        // size given to that list below.
        int id;
        TutorialPointer::Finder find;
        const char* text;
        // What the text leaves in sight besides the control: the title it explains, the card
        // the control is on.
        std::vector<TutorialPointer::Finder> avoid = {};
    };
    // These strings only have to last until the table is built, because the finders copy the names
    // they are given.
    const std::string tab1 = SceneNames::Tab(1);
    const std::string tab3 = SceneNames::Tab(3);
    const Authored steps[] = {
        {0, Named(world, {SceneNames::kGame, SceneNames::kTapButton}),
         "Tap the TAP button! Every tap earns experience, and each level brings a new skill."},
        {10, ComboMeter(world),
         "This is your combo meter: tap fast to fill it, and each tap counts two, three, up to "
         "six times. It drains when you stop."},
        {11,
         HeroCardOrFirst(world),
         "Heroes fight on their own, so summon one first! Pick a card to learn it.",
         {Named(world, {SceneNames::kMenuGame, "Title"})}},
        {kElementGuideStep, nullptr, ""},
        {3, Named(world, {SceneNames::kMenu, SceneNames::kTabBar, tab1}), "Open your equipment."},
        {4,
         FirstButtonUnder(world, {SceneNames::kMenu, SceneNames::kPageEquipment, "Bag"}),
         "Tap an item to look at it.",
         {Named(world, {SceneNames::kMenu, SceneNames::kPageEquipment, "Title"})}},
        {5,
         Named(world, {SceneNames::kMenu, SceneNames::kItemPopup, "Equip Button"}),
         "Equip it to make your hero stronger.",
         {Named(world, {SceneNames::kMenu, SceneNames::kItemPopup, "Name"})}},
        {6,
         Named(world, {SceneNames::kMenu, SceneNames::kPageEquipment, "Next Hero"}),
         "Each hero has gear of their own. Look at the next one.",
         {Named(world, {SceneNames::kMenu, SceneNames::kPageEquipment, "Title"})}},
        {7, Named(world, {SceneNames::kMenu, SceneNames::kTabBar, tab3}), "Now open the talents."},
        {8,
         FirstButtonUnder(world, {SceneNames::kMenu, SceneNames::kPageTalents, "Card"}),
         "Spend coins on a talent: it lasts for good.",
         {Named(world, {SceneNames::kMenu, SceneNames::kPageTalents, "Card"}),
          Named(world, {SceneNames::kMenu, SceneNames::kPageTalents, "Title"})}},
    };
    // The highest id is 11, so twelve slots are needed; a higher id needs a larger size here. Ids
    // 1 and 2 have no step and their slots keep the default value. The ids in the table should
    // stay in line with kStepIds.
    tutorial._listTutorial.resize(12);
    for (const Authored& authored : steps) {
        std::function<void(StepParts&)> content;
        if (authored.id == kElementGuideStep) {
            // The manager is captured by reference, which is enough here: BuildStep calls the
            // content before it returns.
            content = [&manager](StepParts& parts) { BuildElementGuide(parts, manager); };
        }
        StepParts parts = BuildStep(root, authored.id, authored.find, authored.text, content);
        parts.pointer->avoid = authored.avoid;
        // Filed by id and not by row, so the order of the table has no effect on the list: the row
        // for id 10 comes second but lands in slot 10.
        tutorial._listTutorial[static_cast<size_t>(authored.id)] = parts.step;
    }

    // Over every step: while it is enabled no touch gets through.
    auto& lock = Engine::Ui::Create<Image>("Lock", root);
    lock.Rect()->Stretch();
    lock.SetColor(kClear);
    // The lock starts switched off; left on, it would hold back touches from the start.
    lock.SetEnabled(false);
    tutorial._lockObj = &lock;
}

}  // namespace Lanehold
