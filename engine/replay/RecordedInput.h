#pragma once
#include <cstdint>
#include <string>

#include <glm/glm.hpp>

namespace Engine {

// One input as a recording keeps it, in the units of the file (see ReplayFormat).
struct RecordedInput {
    enum class Kind : int32_t { Press, Release, Move, Wheel, Shortcut, EditKey, Text };
    Kind kind = Kind::Press;
    int pointerId = 0;     // Press, Release, Move
    glm::vec2 position{};  // canvas units: Press, Release, Move, Wheel
    glm::vec2 wheel{};     // Wheel
    int key = 0;           // Shortcut, EditKey
    std::string text;      // Text
    bool operator==(const RecordedInput&) const = default;
};

}  // namespace Engine
