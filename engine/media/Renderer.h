#pragma once
#include "engine/core/Component.h"
#include "engine/media/Material.h"
#include "engine/media/PropertyBlock.h"

namespace Engine {

// What every drawn component has: a shared material, its own overrides of the material's
// values, a visible flag and a draw order. The backend draws lower orders first (the ground and
// the walls before what moves on them) and, within one order, from far to near.
class Renderer : public Component {
  public:
    const MaterialRef& SharedMaterial() const { return material_; }
    void SetSharedMaterial(MaterialRef material) { material_ = std::move(material); }

    // This renderer's own values over the material's (empty: the material as it is).
    const PropertyBlock& Overrides() const { return overrides_; }
    PropertyBlock& EditOverrides() { return overrides_; }
    void SetOverrides(const PropertyBlock& block) { overrides_ = block; }
    void ClearOverrides() { overrides_.Clear(); }

    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }
    int DrawOrder() const { return drawOrder_; }
    void SetDrawOrder(int order) { drawOrder_ = order; }
    // Active, enabled and visible.
    bool IsDrawn() const { return visible_ && IsActiveAndEnabled(); }

    // The colour and image it shows, overrides first.
    glm::vec4 ResolvedColor() const { return Material::ResolveColor(material_.get(), &overrides_); }
    TextureRef ResolvedTexture() const {
        return Material::ResolveTexture(material_.get(), &overrides_);
    }

  private:
    MaterialRef material_;
    PropertyBlock overrides_;
    bool visible_ = true;
    int drawOrder_ = 0;
};

}  // namespace Engine
