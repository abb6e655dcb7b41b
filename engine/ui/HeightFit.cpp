#include "engine/ui/HeightFit.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Rectangle.h"

namespace Engine::Ui {

void HeightFit::Fit() {
    Rectangle* rect = Object().GetComponent<Rectangle>();
    const Rectangle* parent = rect ? rect->ParentRectangle() : nullptr;
    if (!parent) {
        return;
    }
    const glm::vec2 room = parent->Extent();
    // Each frame looks, but only a new parent size (a resized window) needs a new fit.
    if (fitted_ && room == lastRoom_) {
        return;
    }
    fitted_ = true;
    lastRoom_ = room;
    const float scale = room.y > 0.0f ? std::min(1.0f, room.y / height_) : 1.0f;
    // A stretching frame fills its parent at that scale across too, so what is laid out against
    // its sides stays against the parent's sides on a short, wide parent.
    const glm::vec2 size{stretches_ ? std::max(width_, room.x / scale) : width_,
                         std::max(height_, stretches_ ? room.y : height_)};
    if (rect->Size() != size || rect->Pivot() != glm::vec2(0.5f) ||
        rect->MinAnchor() != glm::vec2(0.5f) || rect->MaxAnchor() != glm::vec2(0.5f)) {
        rect->Place({0.5f, 0.5f}, {0.0f, 0.0f}, size);
    }
    if (GetTransform().LocalScale() != glm::vec3(scale, scale, 1.0f)) {
        GetTransform().SetLocalScale({scale, scale, 1.0f});
        rect->MarkLayoutDirty();
    }
}

}  // namespace Engine::Ui
