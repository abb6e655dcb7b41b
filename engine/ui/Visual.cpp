/*
 * Finds the visual's rectangle among its own object's components.
 */
#include "engine/ui/Visual.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Rectangle.h"

namespace Engine::Ui {

Rectangle* Visual::Rect() const {
    return Find<Rectangle>(Object());
}

}  // namespace Engine::Ui
