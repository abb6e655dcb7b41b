#include "game/scene/HudBuilder.h"

#include <string>

#include "engine/core/LayerTable.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyShortcut.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Rectangle.h"
#include "engine/ui/Slider.h"
#include "game/gameplay/ui/BossHealthBar.h"
#include "game/scene/SceneNames.h"
#include "game/scene/ScreensBuilder.h"
#include "game/scene/UiKit.h"
#include "game/scene/UiParts.h"
#include "game/template/core/UIManager.h"
#include "game/template/menu/UIStarCtr.h"
#include "game/template/screens/ListViewItem.h"
#include "game/template/screens/ListViewManager.h"
#include "game/template/screens/UIGameCtr.h"

namespace Lanehold {

namespace {

using Engine::Ui::Align;
using Engine::Ui::Image;
using Engine::Ui::Label;
using Engine::Ui::Rectangle;

constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
constexpr glm::vec2 kTop{0.5f, 1.0f};
constexpr glm::vec2 kTopRight{1.0f, 1.0f};
constexpr glm::vec4 kPill{0.0f, 0.0f, 0.0f, 0.35f};
constexpr glm::vec4 kTimeColor{0.949f, 0.639f, 0.227f, 1.0f};
constexpr glm::vec4 kCellColor{0.22f, 0.28f, 0.37f, 1.0f};

Image& Decoration(Image& image) {
    image.SetCatchesTouches(false);
    return image;
}

// A dark pill with an icon at its left and a bold number beside it.
Label& NumberPill(const std::string& name, Engine::Component& band, const std::string& icon,
                  float top, glm::vec4 color) {
    Image& pill = Decoration(
        UiKit::Rounded(name + " Pill", band, kPill, kTopLeft, {24.0f, -top}, {320.0f, 84.0f}));
    Decoration(
        UiKit::Picture(name + " Icon", pill, icon, {0.0f, 0.5f}, {12.0f, 0.0f}, {64.0f, 64.0f}));
    Label& number = UiKit::Text(name, pill, "0", 56.0f, {0.0f, 0.5f}, {92.0f, 2.0f},
                                {216.0f, 76.0f}, true, Align::Left);
    number.SetColor(color);
    return number;
}

Engine::Ui::Button& PauseButton(Engine::Component& band, UISystems::UIManager& manager) {
    const Engine::Ref<UISystems::UIManager> target(&manager);
    Engine::Ui::Button& button =
        UiKit::Button(SceneNames::kPauseButton, band, UiKit::Style::Secondary, "", kTopRight,
                      {-24.0f, -64.0f}, HudBuilder::kPauseSize, [target] {
                          if (target) {
                              target->SetMenuPause();
                          }
                      });
    // Two bars, drawn: the font has no pause sign.
    for (float x : {-20.0f, 20.0f}) {
        Decoration(
            UiKit::Rounded("Bar", button, UiKit::kWhite, {0.5f, 0.5f}, {x, 0.0f}, {24.0f, 64.0f}));
    }
    button.Object().AddComponent<Engine::Ui::KeyShortcut>(ScreensBuilder::kBackKey);
    return button;
}

// Red, between the boss's bar and where zombies walk in (clear of the counters and the timer in
// the band), hidden until a boss comes.
Engine::SceneObject& BossBanner(Engine::Component& gameScreen) {
    Image& banner =
        Decoration(UiKit::Panel("Boss Warning", gameScreen, UiKit::Style::Danger, kTop,
                                {0.0f, -(HudBuilder::kBandBottom + 156.0f)}, {540.0f, 100.0f}));
    UiKit::Text("Text", banner, "BOSS INCOMING!", 52.0f, {0.5f, 0.5f}, {0.0f, 2.0f},
                {520.0f, 90.0f}, true);
    banner.Object().SetActive(false);
    return banner.Object();
}

ListViewManager& SkillStrip(Engine::Component& screen) {
    const glm::vec2 size{HudBuilder::kSkillCellSize.x * HudBuilder::kSkillColumns + 4.0f * 3.0f,
                         HudBuilder::kSkillCellSize.y * 2.0f + 6.0f};
    // In the frame fitted to the screen: on a short (landscape) canvas it keeps its share of the
    // height and stays under the base's health bar.
    Rectangle& strip = Engine::Ui::CreateElement("Skill Strip", UiKit::Frame(screen));
    // Under the base's health bar, left of the tap button.
    strip.Place({0.0f, 0.0f}, {24.0f, 18.0f}, size);
    auto& grid = strip.Object().AddComponent<Engine::Ui::GridLayout>();
    grid.SetCellSize(HudBuilder::kSkillCellSize);
    grid.SetSpacing({4.0f, 6.0f});
    grid.SetColumns(HudBuilder::kSkillColumns);
    auto& list = strip.Object().AddComponent<ListViewManager>();
    list.listViewItemTemplate = HudBuilder::SkillCell();
    list.content = &strip;
    return list;
}

}  // namespace

const Engine::ObjectTemplate& HudBuilder::SkillCell() {
    static const Engine::ObjectTemplate t("SkillCell", [](Engine::SceneObject& root) {
        root.SetLayer(Engine::LayerTable::NameToLayer("UI"));
        Rectangle& rect = root.AddComponent<Rectangle>();
        rect.SetSize(kSkillCellSize);
        auto& cell = root.AddComponent<ListViewItem>();
        // The circle stays when an icon is missing: the cell still reads as one skill.
        Image& circle = Decoration(
            UiKit::Picture("Circle", rect, "ui/circle.png", kTop, {0.0f, 0.0f}, {72.0f, 72.0f}));
        circle.SetColor(kCellColor);
        cell.iconImage = &Decoration(
            UiKit::Picture("Icon", circle, "", {0.5f, 0.5f}, {0.0f, 0.0f}, {54.0f, 54.0f}));
        // Five stars of at least 12 pixels on a small phone fit under the icon in two rows:
        // the first in the middle, the next two beside it, the last two below.
        Rectangle& stars = Engine::Ui::CreateElement("Stars", rect);
        stars.Place({0.5f, 0.0f}, {0.0f, 0.0f}, {kSkillCellSize.x, 50.0f});
        auto& starCtr = stars.Object().AddComponent<UIStarCtr>();
        starCtr.groupStar = &stars.Object();
        static constexpr glm::vec2 kStarPlaces[] = {
            {0.0f, 12.0f}, {-28.0f, 12.0f}, {28.0f, 12.0f}, {-14.0f, -12.0f}, {14.0f, -12.0f}};
        for (const glm::vec2 place : kStarPlaces) {
            starCtr.starImages.emplace_back(&Decoration(
                UiKit::Picture("Star", stars, "ui/star.png", {0.5f, 0.5f}, place, {27.0f, 27.0f})));
        }
        Image& evo = Decoration(UiKit::Picture("Evo Star", rect, "ui/evo_star.png", {0.5f, 0.0f},
                                               {0.0f, -2.0f}, {30.0f, 30.0f}));
        evo.Object().SetActive(false);
        starCtr.evoStarImage = &evo;
        cell.uIStarCtr = &starCtr;
    });
    return t;
}

// While a boss lives: its name over its health under the experience bar; the red veil of its
// entrance lies under the whole HUD.
Korvex::BossHealthBar& BossBar(Engine::Ui::CanvasGroup& gameScreen) {
    auto& veil = Engine::Ui::Create<Image>("Boss Veil", gameScreen);
    veil.SetSprite("fx/edge_glow.png");
    veil.SetCatchesTouches(false);
    veil.Rect()->Stretch();
    veil.SetColor({0.55f, 0.04f, 0.08f, 0.0f});
    veil.Object().SetActive(false);

    Rectangle& holder = Engine::Ui::CreateElement("Boss Bar", gameScreen);
    holder.Place(kTop, {0.0f, -(HudBuilder::kBandBottom + 84.0f)}, {900.0f, 64.0f});
    auto& group = holder.Object().AddComponent<Engine::Ui::CanvasGroup>();
    group.SetAlpha(0.0f);
    group.SetBlocksTouches(false);
    group.SetInteractable(false);
    Engine::Ui::Slider& health = UiParts::AddBar("Boss Health", holder, {0.5f, 0.5f}, {0.0f, 0.0f},
                                                 {900.0f, 64.0f}, UiKit::kDanger);
    Label& name = UiKit::Text("Boss Name", health, "Boss", UiKit::kSmall, {0.5f, 0.5f},
                              {0.0f, 0.0f}, {880.0f, 60.0f}, true);
    name.SetAlignment(Align::Center);
    auto& boss = holder.Object().AddComponent<Korvex::BossHealthBar>();
    boss.group = &group;
    boss.bar = &health;
    boss.nameText = &name;
    boss.entranceTint = &veil;
    return boss;
}

UIGameCtr& HudBuilder::Build(Engine::Ui::CanvasGroup& gameScreen, UISystems::UIManager& manager) {
    auto& hud = gameScreen.Object().AddComponent<UIGameCtr>();
    hud.bossHealthBar = &BossBar(gameScreen);

    // The band reaches past the top edge: only its lower corners are rounded.
    Image& band = Decoration(UiKit::Panel("Top Band", gameScreen, UiKit::Style::Panel, kTop,
                                          {0.0f, 40.0f}, {1120.0f, kBandBottom + 40.0f}));

    hud._textGoldReward = &NumberPill("Gold", band, "icons/1.png", 64.0f, UiKit::kGold);
    hud._textEnemyKill = &NumberPill("Kills", band, "ui/sword.png", 158.0f, UiKit::kWhite);

    Label& timer =
        UiKit::Text("Timer", band, "00:00", 96.0f, kTop, {0.0f, -52.0f}, {420.0f, 112.0f}, true);
    hud._textTimer = &timer;
    Label& level = UiKit::Text("Level", band, "Level 1", UiKit::kSmall, kTop, {0.0f, -164.0f},
                               {420.0f, 44.0f}, true);
    level.SetColor(UiKit::kMuted);
    manager.levelText = &level;
    manager.progressBar =
        &UiParts::AddBar("Progress Bar", band, kTop, {0.0f, -216.0f}, {400.0f, 22.0f}, kTimeColor);

    Label& income = UiKit::Text("Income", band, "", UiKit::kSmall, kTopRight, {-30.0f, -208.0f},
                                {300.0f, 44.0f}, true, Align::Right);
    income.SetColor(UiKit::kGold);
    // Named, so the figure reads as what it is; shown and hidden with it.
    Label& incomeCaption = UiKit::Text("Caption", income, "Income", UiKit::kSmall, {0.0f, 0.5f},
                                       {-150.0f, 0.0f}, {300.0f, 44.0f}, false, Align::Right);
    incomeCaption.SetColor(UiKit::kMuted);
    income.Object().SetActive(false);
    hud._textResourcePerSecond = &income;

    PauseButton(band, manager);
    hud.UIWarningBoss = &BossBanner(gameScreen);
    hud.listViewSkills = &SkillStrip(gameScreen);
    return hud;
}

}  // namespace Lanehold
