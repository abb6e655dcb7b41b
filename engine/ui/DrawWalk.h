#pragma once
#include <functional>
#include <vector>

#include "engine/ui/DrawItem.h"

namespace Engine::Ui {

// Every visible element of every active canvas in draw order: canvases by sort order, then each
// tree depth-first, a parent before its children, earlier siblings first, and on one object its
// visuals in the order added. Visible: active, enabled, with a non-empty rectangle (inside any
// clipping ancestor) and a drawn alpha above 0. Uses the layout as it stands (no layout pass).
class DrawWalk {
  public:
    // `out` is cleared and refilled (keep it to avoid allocations).
    static void Collect(std::vector<DrawItem>& out);
    static void Visit(const std::function<void(const DrawItem&)>& visit);
};

}  // namespace Engine::Ui
