/*
 * Finds the touched visual by walking in the reverse of draw order: last canvas first, last child
 * first, children before their parent. The first hit returns through every level, so nothing
 * beneath it is examined. Matrices and extents are built just as in DrawWalk, and the two must
 * stay in step for touches to land on what is drawn.
 */
#include "engine/ui/HitTester.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Rectangle.h"
#include "engine/ui/UiKind.h"
#include "engine/ui/Visual.h"

namespace Engine::Ui {

namespace {

// True means the touch passes by: a single enabled group that does not block is enough, and
// HitNode then skips the object with its subtree.
bool StopsTouches(const SceneObject& o) {
    bool stops = false;
    ForEachEnabled<CanvasGroup>(o,
                                [&](const CanvasGroup& g) { stops = stops || !g.BlocksTouches(); });
    return stops;
}

Visual* LastCatching(const SceneObject& o) {
    const auto& components = o.Components();
    for (size_t i = components.size(); i-- > 0;) {
        Component* c = components[i].get();
        // The kind bit is what makes the cast to Visual below valid.
        if ((c->Kinds() & Visual::kKind) == 0 || !c->Enabled() || c->IsDestroyed()) {
            continue;
        }
        auto* v = static_cast<Visual*>(c);
        if (v->CatchesTouches()) {
            return v;
        }
    }
    return nullptr;
}

// `parentExtent` is none at the canvas's own object, whose space is the canvas space.
Visual* HitNode(const SceneObject& o, const glm::mat4& parentMatrix, const glm::vec2* parentExtent,
                glm::vec2 p) {
    if (!o.ActiveInHierarchy() || StopsTouches(o)) {
        return nullptr;
    }
    const Rectangle* rect = Find<Rectangle>(o);
    if (!rect) {
        return nullptr;
    }
    const glm::vec2 extent = parentExtent ? rect->ExtentWithin(*parentExtent) : rect->Extent();
    const glm::mat4 m =
        parentExtent ? parentMatrix * rect->GetTransform().LocalMatrix() : parentMatrix;
    const Bounds b = rect->LocalBoundsOf(extent).Transformed(m);
    const bool inside = !b.IsEmpty() && b.Contains(p);
    // Children may stick out of a parent that does not clip, so they are tried even when the point
    // misses it.
    if (!rect->ClipsChildren() || inside) {
        const Transform& t = o.GetTransform();
        for (size_t i = t.ChildCount(); i-- > 0;) {
            if (Visual* hit = HitNode(t.Child(i)->Object(), m, &extent, p)) {
                return hit;
            }
        }
    }
    return inside ? LastCatching(o) : nullptr;
}

}  // namespace

Visual* HitTester::At(glm::vec2 screenPosition) {
    // Its own list, so that a draw visitor that hit-tests cannot disturb the walk.
    static std::vector<Canvas*> canvases;
    Canvas::InDrawOrder(canvases);
    for (size_t i = canvases.size(); i-- > 0;) {
        const Canvas* canvas = canvases[i];
        // World canvases take no pointer input.
        if (canvas->Mode() != CanvasMode::Screen) {
            continue;
        }
        const glm::vec2 p = canvas->ScreenToCanvas(screenPosition);
        if (Visual* hit = HitNode(canvas->Object(), glm::mat4(1.0f), nullptr, p)) {
            return hit;
        }
    }
    return nullptr;
}

}  // namespace Engine::Ui
