/*
 * Setters that bring their input into range before storing it.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include <glm/common.hpp>

namespace Engine::Ui {

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetSliced(glm::vec4 borderPixels, float canvasUnitsPerPixel) {
    type_ = ImageType::Sliced;
    // Negative borders become 0: (-4, 8, 8, 8) is stored as (0, 8, 8, 8).
    sliceBorder_ = glm::max(borderPixels, glm::vec4(0.0f));
    sliceScale_ = std::max(canvasUnitsPerPixel, 0.0f);
}

}  // namespace Engine::Ui
