/*
 * Checks when an enemy's element icon is shown, hidden or left alone. The fixture wires the icon
 * to a config that has Fire with a sprite, Ice without one and no Wind, and the tests call Setup
 * with these types and read the image, its holder and the log.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ProcessTest.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/gameplay/ui/UIElemental.h"

namespace {

using Korvex::ConfigElemental;

struct UIElementalTest : ProcessTest {
    UIElementalTest() {
        auto config = std::make_shared<ConfigElemental>();
        ConfigElemental::ElementData fire;
        fire.elementType = ElementType::Fire;
        fire.elementSprite = "icons/element_fire.png";
        ConfigElemental::ElementData ice;
        ice.elementType = ElementType::Ice;  // described, but without a sprite yet
        config->elementData = {fire, ice};
        icon.configElemental = config;
        icon.rectTransform = &holder.AddComponent<Engine::Ui::Rectangle>();
        icon.elementIcon = &holder.AddComponent<Engine::Ui::Image>();
    }

    // The world must be declared first: members are built in order, and the two below are created
    // in it.
    Engine::World world;
    Engine::SceneObject& holder = world.CreateObject("element");
    UIElemental& icon = world.CreateObject("enemy").AddComponent<UIElemental>();
};

TEST_F(UIElementalTest, ElementWithASpriteShowsIt) {
    icon.Setup(ElementType::Fire);
    EXPECT_EQ(icon.elementIcon->Sprite(), "icons/element_fire.png");
    EXPECT_TRUE(icon.elementIcon->Enabled());
    EXPECT_TRUE(holder.ActiveSelf());
}

TEST_F(UIElementalTest, NoneOrNoSpriteHidesTheIcon) {
    for (ElementType type : {ElementType::None, ElementType::Ice, ElementType::Wind}) {
        // Shows the icon first, so every pass proves that Setup hides it and not that it was still
        // hidden from the pass before.
        icon.Setup(ElementType::Fire);
        // Starts after the Fire setup, so the warnings counted come from the call under test.
        Engine::LogCapture capture;
        icon.Setup(type);
        EXPECT_FALSE(icon.elementIcon->Enabled()) << ToString(type);
        EXPECT_FALSE(holder.ActiveSelf()) << ToString(type);
        // Only an element missing from the config is worth a warning.
        EXPECT_EQ(capture.Count(Engine::LogLevel::Warning), type == ElementType::Wind ? 1u : 0u)
            << ToString(type);
    }
}

TEST_F(UIElementalTest, DoesNothingUntilEveryFieldIsSet) {
    // None would hide the icon if the config were set, so an icon still showing proves that Setup
    // returned without touching it.
    icon.configElemental = nullptr;
    icon.Setup(ElementType::None);
    EXPECT_TRUE(icon.elementIcon->Enabled());
    EXPECT_TRUE(holder.ActiveSelf());
}

}  // namespace
