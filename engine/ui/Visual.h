#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UiKind.h"

namespace Engine::Ui {

class Rectangle;

enum class VisualKind : int32_t {
    Image = 0,
    RawImage = 1,
    Label = 2,
};

// Something the backend draws for an element: an image, a raw image or a label. It has a colour
// (RGBA, 0..1) and may catch touches: the topmost visual that catches touches under a press
// decides which element gets it (see System).
class Visual : public Component {
  public:
    static constexpr uint32_t kKind = UiKind::Visual;
    using KindClass = Visual;

    virtual VisualKind Kind() const = 0;

    glm::vec4 Color() const { return color_; }
    void SetColor(glm::vec4 color) { color_ = color; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }
    bool CatchesTouches() const { return catchesTouches_; }
    void SetCatchesTouches(bool catches) { catchesTouches_ = catches; }

    // A multiplier controls lay over the colour for their pressed or disabled look; white
    // when no control is pressing it.
    glm::vec4 StateTint() const { return stateTint_; }
    void SetStateTint(glm::vec4 tint) { stateTint_ = tint; }

    Rectangle* Rect() const;

  protected:
    explicit Visual(bool catchesTouches) : catchesTouches_(catchesTouches) { AddKinds(kKind); }

  private:
    glm::vec4 color_{1.0f};
    glm::vec4 stateTint_{1.0f};
    bool catchesTouches_;
};

}  // namespace Engine::Ui
