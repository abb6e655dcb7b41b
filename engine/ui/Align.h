#pragma once
#include <cstdint>

#include <glm/glm.hpp>

namespace Engine::Ui {

// Where content sits inside a box: nine ways.
enum class Align : int32_t {
    TopLeft = 0,
    Top = 1,
    TopRight = 2,
    Left = 3,
    Center = 4,
    Right = 5,
    BottomLeft = 6,
    Bottom = 7,
    BottomRight = 8,
};

// The alignment as fractions of the box: x 0 left .. 1 right, y 0 bottom .. 1 top.
inline glm::vec2 AlignFraction(Align a) {
    const int i = static_cast<int>(a);
    const int column = i % 3;
    const int row = i / 3;
    return glm::vec2(column * 0.5f, 1.0f - row * 0.5f);
}

}  // namespace Engine::Ui
