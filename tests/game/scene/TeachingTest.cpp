// What the game teaches about its deciding choices, as the built scene shows it.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Concat.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "game/gameplay/data/GameContent.h"
#include "game/gameplay/ui/ElementHint.h"
#include "game/gameplay/utils/NumberText.h"
#include "game/template/screens/UIRewardHero.h"
#include "tests/game/scene/GameSceneFixture.h"

namespace {

struct Teaching : GameSceneFixture {
    // The first object of the name, shown or not (tutorial steps wait hidden).
    Engine::SceneObject* Any(std::string_view name) const {
        for (const auto& object : world.Objects()) {
            // An object already marked destroyed may still be in the list, and must not be taken
            // for the live one of the same name.
            if (object->Name() == name && !object->IsDestroyed()) {
                return object.get();
            }
        }
        return nullptr;
    }
};

TEST_F(Teaching, TheElementGuideChartsTheCycleWithTheConfiguredFactors) {
    Engine::SceneObject* chart = Any("Element Chart");
    ASSERT_NE(chart, nullptr);
    std::vector<std::string> icons;
    const Engine::Ui::Label* factors = nullptr;
    // Child order is what makes the chart readable, so the icons are collected in that order. The
    // "Beats" children between them are skipped, and any other unexpected child would land in the
    // list and fail the comparison.
    for (size_t i = 0; i < chart->GetTransform().ChildCount(); ++i) {
        Engine::SceneObject& child = chart->GetTransform().Child(i)->Object();
        if (child.Name() == "Factors") {
            factors = child.GetComponent<Engine::Ui::Label>();
        } else if (child.Name() != "Beats") {
            icons.push_back(child.Name());
        }
    }
    // Fire stands at both ends because the cycle closes on itself.
    EXPECT_EQ(icons, (std::vector<std::string>{"Fire", "Ice", "Electric", "Wind", "Fire"}));
    ASSERT_NE(factors, nullptr);
    const auto& config = Korvex::GameContent::Current().gameConfig;
    // The expected text is built from the loaded configuration, so changing the balance does not
    // break the test. With a weakness factor of 0.5, for example, the label would have to contain
    // "+50% damage".
    EXPECT_NE(
        factors->Text().find(
            Engine::Concat("+", Korvex::ShortestText(config.weaknessFactor * 100.0f)) + "% damage"),
        std::string::npos)
        << factors->Text();
    // No sign is looked for here, just the number and the words after it.
    EXPECT_NE(
        factors->Text().find(Korvex::ShortestText(config.resistanceFactor * 100.0f) + "% damage"),
        std::string::npos);
}

TEST_F(Teaching, EachElementSaysTheOneItIsStrongAgainst) {
    const std::pair<ElementType, const char*> cycle[] = {{ElementType::Fire, "Ice"},
                                                         {ElementType::Ice, "Electric"},
                                                         {ElementType::Electric, "Wind"},
                                                         {ElementType::Wind, "Fire"}};
    for (const auto& [element, beaten] : cycle) {
        const std::string text = ElementHint::StrongAgainst(element);
        // With a start position of 0, rfind can match only at the very beginning, so this is a
        // prefix test.
        EXPECT_EQ(text.rfind("Strong against <color=#", 0), 0u) << text;
        // The bracket before the name and the closing tag after it show that the beaten element
        // itself is what is coloured.
        EXPECT_NE(text.find(std::string(">") + beaten + "</color>"), std::string::npos) << text;
    }
    // An element outside the cycle gives an empty text, not a sentence with no name in it.
    EXPECT_EQ(ElementHint::StrongAgainst(ElementType::None), "");
}

TEST_F(Teaching, TheNewHeroPanelSaysWhatTheHeroIsStrongAgainst) {
    UIRewardHero* panel = world.FindFirst<UIRewardHero>(true);
    ASSERT_NE(panel, nullptr);
    panel->ShowRewardHeroById("1");  // the Fire Mage
    EXPECT_EQ(panel->txtStrongAgainst->Text(), ElementHint::StrongAgainst(ElementType::Fire));
    EXPECT_NE(panel->txtStrongAgainst->Text().find(">Ice</color>"), std::string::npos);
    // Shown second on purpose: the label still holds the mage's text, so this also proves that the
    // old text is cleared.
    panel->ShowRewardHeroById("0");  // the main hero has no element
    EXPECT_EQ(panel->txtStrongAgainst->Text(), "");
}

TEST_F(Teaching, TheFirstCardOfferSaysHeroesFightOnTheirOwn) {
    Engine::SceneObject* step = Any("Step 11");
    ASSERT_NE(step, nullptr);
    std::vector<Engine::Ui::Label*> labels;
    step->GetComponentsInChildren(labels, true);
    bool said = false;
    for (const Engine::Ui::Label* label : labels) {
        // One label with the sentence is enough, wherever in its text it stands.
        said = said || label->Text().find("Heroes fight on their own") != std::string::npos;
    }
    EXPECT_TRUE(said);
}

}  // namespace
