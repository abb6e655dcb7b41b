/*
 * Checks how ConfigElemental looks up an element's sprite, colour and description when its
 * authored list holds duplicates or gaps. Each test fills the public list directly and then asks
 * through the getters, while a LogCapture collects the warnings the look-ups cause.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/gameplay/data/ConfigElemental.h"

namespace {

using Engine::LogLevel;
using Korvex::ConfigElemental;

ConfigElemental::ElementData Entry(ElementType type, std::string sprite, glm::vec4 colour,
                                   std::string description) {
    ConfigElemental::ElementData data;
    data.elementType = type;
    data.elementSprite = std::move(sprite);
    data.elementColor = colour;
    data.description = std::move(description);
    return data;
}

TEST(ConfigElemental, DuplicateEntryFirstWinsWithOneWarning) {
    ConfigElemental config;
    config.elementData = {
        Entry(ElementType::Fire, "icons/fire_a.png", {1, 0, 0, 1}, "first"),
        Entry(ElementType::Ice, "icons/ice.png", {0, 0, 1, 1}, "ice"),
        Entry(ElementType::Fire, "icons/fire_b.png", {0, 1, 0, 1}, "second"),
    };
    // Has to exist before the first look-up, because that is when the map is built and the
    // duplicate reported.
    Engine::LogCapture capture;
    EXPECT_EQ(config.GetElementSprite(ElementType::Fire), "icons/fire_a.png");
    EXPECT_EQ(config.GetElementColor(ElementType::Fire), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(config.GetElementDescription(ElementType::Fire), "first");
    EXPECT_EQ(config.GetElementSprite(ElementType::Ice), "icons/ice.png");
    // The map is built once: one warning however many look-ups follow.
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
    // The total of one above and this match together show that the only warning is the one about
    // Fire.
    EXPECT_EQ(capture.Count(LogLevel::Warning, "Duplicate element type found: Fire"), 1u);
    // The list itself keeps every authored entry.
    EXPECT_EQ(config.GetAllElementData().size(), 3u);
}

TEST(ConfigElemental, MissingEntryFallsBackWithTheWarningsGiven) {
    ConfigElemental config;
    config.elementData = {Entry(ElementType::Fire, "icons/fire.png", {1, 0, 0, 1}, "hot")};
    Engine::LogCapture capture;
    EXPECT_EQ(config.GetElementSprite(ElementType::Wind), "");
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "No sprite found for element type: Wind"));
    // The fallback colour is opaque white, the same as that of a new entry.
    EXPECT_EQ(config.GetElementColor(ElementType::Wind), glm::vec4(1, 1, 1, 1));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "No color found for element type: Wind"));
    // Drops the sprite and colour warnings, so that the count below concerns the description
    // alone: a missing description gives an empty text without any warning.
    capture.Clear();
    EXPECT_EQ(config.GetElementDescription(ElementType::Wind), "");
    EXPECT_EQ(capture.Entries().size(), 0u);
}

TEST(ConfigElemental, NewEntryColourIsWhite) {
    EXPECT_EQ(ConfigElemental::ElementData{}.elementColor, glm::vec4(1, 1, 1, 1));
}

}  // namespace
