#pragma once
#include <cstdint>
#include <string>

#include "engine/ui/Visual.h"

namespace Engine::Ui {

enum class FillMethod : int32_t {
    None = 0,
    // Only the left part of the rectangle, FillAmount() of its width, is drawn.
    Horizontal = 1,
};

// A picture filling its element's rectangle, tinted by its colour. Without a sprite it is a
// plain coloured rectangle. The sprite is named by its address (as the asset loader knows it).
class Image : public Visual {
  public:
    Image() : Visual(true) {}
    VisualKind Kind() const override { return VisualKind::Image; }

    const std::string& Sprite() const { return sprite_; }
    void SetSprite(std::string sprite) { sprite_ = std::move(sprite); }
    bool HasSprite() const { return !sprite_.empty(); }

    FillMethod Fill() const { return fill_; }
    void SetFill(FillMethod fill) { fill_ = fill; }
    float FillAmount() const { return fillAmount_; }
    // Kept within 0..1.
    void SetFillAmount(float amount);

    // Draw the sprite at its own aspect ratio, centred in the rectangle.
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

  private:
    std::string sprite_;
    FillMethod fill_ = FillMethod::None;
    float fillAmount_ = 1.0f;
    bool preserveAspect_ = false;
};

}  // namespace Engine::Ui
