/*
 * Lays out the element cycle as a row of icons with arrows between them, above a line of text with
 * the damage factors. The chain comes from following the strong-against relation from Fire, and
 * its length sets where the row starts. Pictures, colours and factors are read from the current
 * game content when the chart is built, so a later change to the content does not reach it.
 */
#include "game/scene/ElementChart.h"

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rectangle.h"
#include "game/gameplay/common/Utils.h"
#include "game/gameplay/data/GameContent.h"
#include "game/gameplay/utils/NumberText.h"
#include "game/scene/UiKit.h"

namespace Lanehold {

namespace {

constexpr glm::vec2 kMiddle{0.5f, 0.5f};
constexpr float kStep = 180.0f;
constexpr float kIcon = 96.0f;

// The cycle from Fire, each element followed by the one it beats, ending where it began.
std::vector<ElementType> Cycle() {
    std::vector<ElementType> cycle{ElementType::Fire};
    // The bound lets the list reach one more than the number of elements, room for the closing
    // repeat of Fire. It also ends a chain that loops without coming back to Fire.
    while (cycle.size() <= static_cast<size_t>(ElementTypeCount)) {
        const auto next = Utils::StrongAgainst(cycle.back());
        if (!next) {
            break;
        }
        cycle.push_back(*next);
        if (*next == cycle.front()) {
            break;
        }
    }
    return cycle;
}

}  // namespace

void ElementChart::Build(Engine::Component& parent, glm::vec2 position) {
    const Korvex::GameContent& content = Korvex::GameContent::Current();
    Engine::Ui::Rectangle& chart = Engine::Ui::CreateElement("Element Chart", parent);
    chart.Place(kMiddle, position, {900.0f, 300.0f});
    const std::vector<ElementType> cycle = Cycle();
    // Centres the row: five entries start at -360 and end at 360. Fire is in the list from the
    // start, so the subtraction cannot wrap.
    const float first = -0.5f * kStep * static_cast<float>(cycle.size() - 1);
    for (size_t i = 0; i < cycle.size(); ++i) {
        const float x = first + kStep * static_cast<float>(i);
        const std::string name(ToString(cycle[i]));
        Engine::Ui::Image& icon =
            UiKit::Picture(name, chart, content.configElemental.GetElementSprite(cycle[i]),
                           {0.5f, 1.0f}, {x, -10.0f}, {kIcon, kIcon});
        icon.SetCatchesTouches(false);
        UiKit::Text("Name", icon, name, UiKit::kSmall, {0.5f, 0.0f}, {0.0f, -34.0f}, {kStep, 44.0f},
                    true)
            .SetColor(content.configElemental.GetElementColor(cycle[i]));
        if (i + 1 < cycle.size()) {
            UiKit::Picture("Beats", chart, "ui/arrow_right.png", {0.5f, 1.0f},
                           {x + kStep * 0.5f, -36.0f}, {44.0f, 44.0f})
                .SetCatchesTouches(false);
        }
    }
    const auto& config = content.gameConfig;
    // A weakness factor of 0.5 reads "+50% damage". The resistance text adds no sign, so a minus
    // has to come from the factor itself.
    const std::string text =
        "Each beats the next: <color=#33FF00>+" +
        Korvex::ShortestText(config.weaknessFactor * 100.0f) +
        "% damage</color>. A zombie resists its own element and the one it beats: <color=#FF2424>" +
        Korvex::ShortestText(config.resistanceFactor * 100.0f) + "% damage</color>.";
    UiKit::Text("Factors", chart, text, UiKit::kSmall, {0.5f, 0.0f}, {0.0f, 0.0f}, {880.0f, 110.0f},
                false);
}

}  // namespace Lanehold
