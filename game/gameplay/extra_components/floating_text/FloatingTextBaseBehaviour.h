#pragma once
#include <string_view>

#include "engine/core/Component.h"

namespace Korvex {

// The root component of a floating text style's template: shows `text` and animates it, and
// deactivates its object (back to its pool) when done.
class FloatingTextBaseBehaviour : public Engine::Component {
  public:
    virtual void Activate(std::string_view text, float scale) = 0;
};

}  // namespace Korvex
