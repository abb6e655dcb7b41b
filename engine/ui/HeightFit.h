#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace Engine::Ui {

// Keeps a frame laid out for a design height within its parent, at any parent height: where
// the parent is shorter, the frame keeps the design size and is scaled down as a whole to fit
// (nothing in it runs into anything else); where it is taller, the frame stretches over it
// (`stretches`) or stays at the design size in its middle. A stretching frame also reaches
// across the whole parent at its scale. Put on an object with a Rectangle;
// its anchors and pivot are taken as the middle of the parent.
class HeightFit : public Component {
  public:
    HeightFit(float designWidth, float designHeight, bool stretches)
        : width_(designWidth), height_(designHeight), stretches_(stretches) {}

    // Looks at the parent's size now (the frame hook does it every frame).
    void Fit();

  protected:
    void OnEnabled() override {
        fitted_ = false;
        Fit();
    }
    void OnFrame() override { Fit(); }

  private:
    float width_;
    float height_;
    bool stretches_;
    bool fitted_ = false;
    glm::vec2 lastRoom_{0.0f};
};

}  // namespace Engine::Ui
