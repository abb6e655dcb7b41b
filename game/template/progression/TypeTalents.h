#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace TemplateSystems {

// Talent kinds; the rules take them as their names ("HP", "Attack", "Defense").
enum class TypeTalents : int32_t {
    Attack = 0,
    HP = 1,
    Defense = 2,
};

inline constexpr int32_t TypeTalentsCount = 3;

std::string_view ToString(TypeTalents type);
std::optional<TypeTalents> ParseTypeTalents(std::string_view name);

}  // namespace TemplateSystems
