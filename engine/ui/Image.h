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

// How a sprite covers its rectangle.
enum class ImageType : int32_t {
    // Scaled to the rectangle as a whole.
    Simple = 0,
    // Nine parts: the corners keep their size, the edges stretch along themselves and the
    // middle both ways, so one small rounded panel serves every size of panel.
    Sliced = 1,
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

    ImageType Type() const { return type_; }
    // The sprite's border in its own pixels (left, bottom, right, top) and how many canvas units
    // one of those pixels covers when drawn. A border wider than half the rectangle shrinks so
    // the corners never overlap.
    glm::vec4 SliceBorder() const { return sliceBorder_; }
    float SliceScale() const { return sliceScale_; }
    void SetSliced(glm::vec4 borderPixels, float canvasUnitsPerPixel = 1.0f);
    void SetSimple() { type_ = ImageType::Simple; }

  private:
    std::string sprite_;
    ImageType type_ = ImageType::Simple;
    glm::vec4 sliceBorder_{0.0f};
    float sliceScale_ = 1.0f;
    FillMethod fill_ = FillMethod::None;
    float fillAmount_ = 1.0f;
    bool preserveAspect_ = false;
};

}  // namespace Engine::Ui
