#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

namespace Korvex::Combat {

// The low-poly figure a hero model is built from.
enum class HeroShape : int32_t {
    Knight = 0,  // armoured, broad shoulders, a helmet
    Ranger = 1,  // slim, hood and cape
    Robed = 2,   // a long robe and a pointed hat
    Hooded = 3,  // a cowl over a lean body, a scarf
    Ninja = 4,   // tight suit, mask and headband
    Sage = 5,    // a wide robe with a tall collar and a crest
};

inline constexpr int32_t HeroShapeCount = 6;

// The value's own name; empty for a value outside the enum.
std::string_view ToString(HeroShape value);

// One hero model template (the "models" of content/heroes.json): its figure and colours.
struct HeroLook {
    std::string name;
    HeroShape shape = HeroShape::Knight;
    glm::vec4 bodyColor{0.3f, 0.45f, 0.75f, 1.0f};
    glm::vec4 trimColor{0.9f, 0.8f, 0.4f, 1.0f};
    glm::vec4 skinColor{0.91f, 0.76f, 0.61f, 1.0f};
    // Uniform scale of the figure (1: about 1.5 units tall before the model's own scale).
    float size = 1.0f;
};

}  // namespace Korvex::Combat
