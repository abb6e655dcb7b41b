/*
 * Flattens the active canvases into a sequence of DrawItems. WalkAll takes the canvases in draw
 * order, WalkNode descends each tree handing matrix, alpha and clip down to the children, and Emit
 * fills one item per drawn visual, then appends it to the list or passes it to the visitor.
 * Collect and Visit share this path and differ only in that last step. The canvas list is a static
 * reused between calls, so a visitor must not start another walk.
 */
#include "engine/ui/DrawWalk.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Rectangle.h"
#include "engine/ui/UiKind.h"
#include "engine/ui/WorldTextSource.h"

namespace Engine::Ui {

namespace {

// Holds what stays the same for a whole canvas tree. One of visit and out is set and the other
// null; Emit calls visit whenever out is null.
struct WalkContext {
    const Canvas* canvas = nullptr;
    glm::mat4 canvasToWorld{1.0f};
    bool world = false;
    float scale = 1.0f;
    const std::function<void(const DrawItem&)>* visit = nullptr;
    std::vector<DrawItem>* out = nullptr;
};

// Canvas y runs up and display y down, so b.min (bottom-left) lands at the larger display y.
// Taking min and max again restores an ordered Bounds.
Bounds ToScreen(const Canvas& canvas, const Bounds& b) {
    const glm::vec2 a = canvas.CanvasToScreen(b.min);
    const glm::vec2 c = canvas.CanvasToScreen(b.max);
    return Bounds{glm::min(a, c), glm::max(a, c)};
}

// Counts this object's groups only. The ancestors' share is already in the alpha WalkNode carries,
// so EffectiveAlpha() here would apply it twice.
float GroupAlpha(const SceneObject& o) {
    float a = 1.0f;
    ForEachEnabled<CanvasGroup>(o, [&](const CanvasGroup& g) { a *= g.Alpha(); });
    return a;
}

// The visuals of one element that are drawn: b is its rectangle in canvas space, m its matrix.
void Emit(const WalkContext& ctx, const SceneObject& o, const glm::mat4& m, const Bounds& b,
          float alpha, bool clipped, const Bounds& clip) {
    ForEachEnabled<Visual>(o, [&](const Visual& v) {
        DrawItem item;
        item.kind = v.Kind();
        item.visual = &v;
        switch (item.kind) {
            case VisualKind::Image:
                item.image = static_cast<const Image*>(&v);
                break;
            case VisualKind::Label:
                item.label = static_cast<const Label*>(&v);
                break;
            case VisualKind::RawImage:
                item.rawImage = static_cast<const RawImage*>(&v);
                break;
        }
        item.color = v.Color() * v.StateTint();
        // A colour alpha of 0.8 with an untinted state under groups of 0.5 is drawn at 0.4.
        item.color.a *= alpha;
        if (item.color.a <= 0.0f) {
            return;
        }
        if (item.kind == VisualKind::Label && item.label->Text().empty()) {
            return;
        }
        item.canvas = ctx.canvas;
        item.worldSpace = ctx.world;
        item.canvasBounds = b;
        item.groupAlpha = alpha;
        item.clipped = clipped;
        item.canvasClip = clip;
        // The length of the matrix's y column is the vertical scale built up from the canvas down:
        // scales of 0.5 inside 0.5 give 0.25, whatever the rotation.
        const float unitY = glm::length(glm::vec3(m[1]));
        if (ctx.world) {
            const glm::mat4 w = ctx.canvasToWorld;
            const glm::vec2 corners[4] = {b.min, {b.max.x, b.min.y}, b.max, {b.min.x, b.max.y}};
            for (int k = 0; k < 4; ++k) {
                // Only the canvas's matrix is applied, because b has already been through the
                // element matrices in WalkNode.
                item.worldCorners[k] = glm::vec3(w * glm::vec4(corners[k], 0.0f, 1.0f));
            }
            item.pixelsPerUnit = unitY * glm::length(glm::vec3(w[1]));
        } else {
            item.screenBounds = ToScreen(*ctx.canvas, b);
            if (clipped) {
                item.screenClip = ToScreen(*ctx.canvas, clip);
            }
            item.pixelsPerUnit = unitY * ctx.scale;
        }
        // The visitor gets a reference to a local item, so it must copy whatever it keeps after
        // returning.
        if (ctx.out) {
            ctx.out->push_back(item);
        } else {
            (*ctx.visit)(item);
        }
    });
}

// `parentExtent` is none at the canvas's own object, whose space is the canvas space.
void WalkNode(const WalkContext& ctx, const SceneObject& o, const glm::mat4& parentMatrix,
              const glm::vec2* parentExtent, float alpha, bool clipped, const Bounds& clip) {
    if (!o.ActiveInHierarchy()) {
        return;
    }
    const Rectangle* rect = Find<Rectangle>(o);
    // Without a Rectangle there is no extent for the children to be laid out in, so the whole
    // subtree is dropped.
    if (!rect) {
        return;
    }
    alpha *= GroupAlpha(o);
    // Group alphas lie within 0..1, so nothing further down could raise the product above zero
    // again.
    if (alpha <= 0.0f) {
        return;
    }
    const glm::vec2 extent = parentExtent ? rect->ExtentWithin(*parentExtent) : rect->Extent();
    // The canvas's own transform is left out here; world canvases get it through canvasToWorld
    // instead.
    const glm::mat4 m =
        parentExtent ? parentMatrix * rect->GetTransform().LocalMatrix() : parentMatrix;
    const Bounds b = rect->LocalBoundsOf(extent).Transformed(m);
    // Skips only this element's own visuals. Its children are still walked, since they may reach
    // outside it.
    if (!b.IsEmpty() && (!clipped || !b.Intersect(clip).IsEmpty())) {
        Emit(ctx, o, m, b, alpha, clipped, clip);
    }
    bool childClipped = clipped;
    Bounds childClip = clip;
    if (rect->ClipsChildren()) {
        // Nested clips can only narrow: 0..100 outside and 50..150 inside leave 50..100. The
        // element's own visuals were tested against the outer clip, not this one.
        childClip = clipped ? clip.Intersect(b) : b;
        childClipped = true;
    }
    const Transform& t = o.GetTransform();
    for (size_t i = 0; i < t.ChildCount(); ++i) {
        WalkNode(ctx, t.Child(i)->Object(), m, &extent, alpha, childClipped, childClip);
    }
}

void AddSourceTexts(const std::function<void(const DrawItem&)>* visit, std::vector<DrawItem>* out) {
    if (out) {
        for (const WorldTextSource* source : WorldTextSource::All()) {
            source->AppendWorldTexts(*out);
        }
        return;
    }
    // Sources can only append to a list, so a visitor's items are gathered here first; the static
    // buffer keeps its capacity between calls.
    static std::vector<DrawItem> items;
    items.clear();
    for (const WorldTextSource* source : WorldTextSource::All()) {
        source->AppendWorldTexts(items);
    }
    for (const DrawItem& item : items) {
        (*visit)(item);
    }
}

void WalkAll(const std::function<void(const DrawItem&)>* visit, std::vector<DrawItem>* out) {
    // Its own list, so that a visitor that hit-tests cannot disturb the walk.
    static std::vector<Canvas*> canvases;
    Canvas::InDrawOrder(canvases);
    bool sourcesDone = false;
    for (const Canvas* canvas : canvases) {
        // The world texts of the sources go over the world canvases, under the screen ones.
        if (!sourcesDone && canvas->Mode() != CanvasMode::World) {
            AddSourceTexts(visit, out);
            sourcesDone = true;
        }
        WalkContext ctx;
        ctx.canvas = canvas;
        ctx.world = canvas->Mode() == CanvasMode::World;
        ctx.canvasToWorld = canvas->GetTransform().LocalToWorld();
        ctx.scale = Canvas::ScaleFactor();
        ctx.visit = visit;
        ctx.out = out;
        WalkNode(ctx, canvas->Object(), glm::mat4(1.0f), nullptr, 1.0f, false, Bounds{});
    }
    // Reached when there is no screen canvas to go under: the texts then come last.
    if (!sourcesDone) {
        AddSourceTexts(visit, out);
    }
}

}  // namespace

void DrawWalk::Collect(std::vector<DrawItem>& out) {
    out.clear();
    WalkAll(nullptr, &out);
}

void DrawWalk::Visit(const std::function<void(const DrawItem&)>& visit) {
    WalkAll(&visit, nullptr);
}

}  // namespace Engine::Ui
