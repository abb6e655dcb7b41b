/*
 * Builds objects with their Rectangle already attached, so callers only adjust what differs from
 * the defaults.
 */
#include "engine/ui/Factory.h"

#include "engine/core/LayerTable.h"
#include "engine/core/World.h"

namespace Engine::Ui {

namespace {
void PutOnUiLayer(SceneObject& o) {
    // Looked up once, on first use, and kept: the "UI" layer has to be registered before the first
    // object is made. A negative result leaves objects on the layer they were created with.
    static const int layer = LayerTable::NameToLayer("UI");
    if (layer >= 0) {
        o.SetLayer(layer);
    }
}
}  // namespace

Canvas& CreateCanvas(World& world, std::string name, int sortOrder, CanvasMode mode,
                     Transform* parent) {
    SceneObject& o = world.CreateObject(std::move(name), parent);
    PutOnUiLayer(o);
    Rectangle& rect = o.AddComponent<Rectangle>();
    rect.SetSize(glm::vec2(Canvas::kReferenceWidth, Canvas::kReferenceHeight));
    Canvas& canvas = o.AddComponent<Canvas>();
    canvas.SetSortOrder(sortOrder);
    canvas.SetMode(mode);
    return canvas;
}

Rectangle& CreateElement(std::string name, Transform& parent) {
    // The element joins its parent's world, so no world has to be passed.
    SceneObject& o = parent.Object().GetWorld().CreateObject(std::move(name), &parent);
    PutOnUiLayer(o);
    Rectangle& rect = o.AddComponent<Rectangle>();
    rect.SetAnchoredPosition(glm::vec2(0.0f));
    return rect;
}

}  // namespace Engine::Ui
