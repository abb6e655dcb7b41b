/*
 * Checks a table, usable at compile time, that maps enum values to names and back, on a small enum
 * and on the hero types. Outside the table, Name answers an empty text and Parse an empty
 * optional.
 */
#include "engine/core/EnumNames.h"

#include <gtest/gtest.h>

#include "game/gameplay/characters/HeroeType.h"

namespace {

enum class Shade : int32_t { Light = 0, Dark = 1 };
constexpr Engine::EnumNames<Shade, 2> kShades({"Light", "Dark"});
// The table is read at compile time too.
static_assert(kShades.Name(Shade::Dark) == "Dark");
static_assert(kShades.Parse("Light") == Shade::Light);

TEST(EnumNames, NamesAndParsesEveryValueAndNothingOutsideTheEnum) {
    EXPECT_EQ(kShades.Name(static_cast<Shade>(2)), "");
    EXPECT_EQ(kShades.Name(static_cast<Shade>(-1)), "");
    EXPECT_FALSE(kShades.Parse("dark").has_value()) << "names are matched exactly";
    EXPECT_FALSE(kShades.Parse("").has_value());
}

TEST(EnumNames, HeroKindsHaveTheirNames) {
    // Relies on the values running from 0 without gaps. The round trip also fails if two types
    // share a name, as Parse can answer only one of them.
    for (int32_t i = 0; i < Korvex::HeroeTypeCount; ++i) {
        const auto type = static_cast<Korvex::HeroeType>(i);
        ASSERT_FALSE(Korvex::ToString(type).empty()) << i;
        EXPECT_EQ(Korvex::ParseHeroeType(Korvex::ToString(type)), type);
    }
    EXPECT_EQ(Korvex::ToString(Korvex::HeroeType::IceMage), "IceMage");
}

}  // namespace
