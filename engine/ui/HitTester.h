#pragma once
#include <glm/glm.hpp>

namespace Engine::Ui {

class Visual;

// Which visual a display position touches. Screen canvases from the highest sort order down;
// inside a canvas, later siblings and deeper children lie on top (they are drawn later). The
// first active, enabled visual that catches touches and contains the point wins, unless a canvas
// group above it stops blocking touches (then that whole subtree is passed over) or a clipping
// ancestor does not contain the point. Alpha plays no part: an invisible element that blocks
// still blocks. Uses the layout as it stands (no layout pass).
class HitTester {
  public:
    static Visual* At(glm::vec2 screenPosition);
};

}  // namespace Engine::Ui
