#include "engine/ui/LayoutPass.h"

#include "engine/core/ProcessReset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Rectangle.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiKind.h"

namespace Engine::Ui {

namespace {
// Enough for every canvas of a busy level (a health bar each) without growing in play.
constexpr size_t kReservedRoots = 512;
// The screen canvases' size the last pass laid them out for (none yet).
glm::vec2 laidOutFor{0.0f};
const ProcessReset kReset("Ui::LayoutPass", ProcessReset::Stage::Services,
                          [] { laidOutFor = glm::vec2(0.0f); });
}  // namespace

std::vector<Ref<Rectangle>>& LayoutPass::Queued() {
    static std::vector<Ref<Rectangle>> list = [] {
        std::vector<Ref<Rectangle>> v;
        v.reserve(kReservedRoots);
        return v;
    }();
    return list;
}

std::vector<Ref<Rectangle>>& LayoutPass::Taken() {
    static std::vector<Ref<Rectangle>> list = [] {
        std::vector<Ref<Rectangle>> v;
        v.reserve(kReservedRoots);
        return v;
    }();
    return list;
}

void LayoutPass::Queue(Rectangle& root) {
    if (!root.queued_) {
        root.queued_ = true;
        Queued().emplace_back(&root);
    }
}

void LayoutPass::Run() {
    const glm::vec2 reference = Canvas::Size();
    // A display of another shape gives the screen canvases another height: lay them out anew.
    if (reference != laidOutFor) {
        laidOutFor = reference;
        for (Canvas* canvas : Canvas::All()) {
            Rectangle* rect = canvas->Rect();
            if (canvas->Mode() == CanvasMode::Screen && rect && !rect->ParentRectangle()) {
                rect->MarkLayoutDirty();
            }
        }
    }
    std::vector<Ref<Rectangle>>& taken = Taken();
    // Groups that fit their content may change sizes their parents' groups depend on: that
    // marks the parents again, and a few passes settle nested layouts.
    for (int pass = 0; pass < 3 && !Queued().empty(); ++pass) {
        taken.swap(Queued());
        for (const Ref<Rectangle>& queued : taken) {
            Rectangle* rect = queued.Get();
            if (!rect) {
                continue;
            }
            rect->queued_ = false;
            // Only a tree under a live canvas is laid out; another one waits until it is
            // attached, activated or given a canvas, which marks it again.
            Canvas* canvas = Find<Canvas>(rect->Object());
            if (!canvas || !canvas->IsActiveAndEnabled() || rect->Object().IsDestroyed() ||
                rect->ParentRectangle()) {
                continue;
            }
            if (canvas->Mode() == CanvasMode::Screen && rect->Size() != reference) {
                rect->SetSize(reference);
            }
            if (rect->layoutDirty_ || rect->descendantDirty_) {
                Node(*rect, nullptr);
            }
        }
        taken.clear();
    }
}

void LayoutPass::Node(Rectangle& rect, const glm::vec2* parentExtent) {
    const auto extentNow = [&] {
        return parentExtent ? rect.ExtentWithin(*parentExtent) : rect.Extent();
    };
    glm::vec2 extent = extentNow();
    // Marked, or its extent followed a parent that changed: its groups and children's places
    // are worked out again. Otherwise only marked children are visited.
    const bool full = rect.layoutDirty_ || extent != rect.laidExtent_;
    rect.layoutDirty_ = false;
    rect.descendantDirty_ = false;
    Rectangle* const outer = current_;
    current_ = &rect;
    SceneObject& o = rect.Object();
    if (full) {
        bool applied = false;
        ForEachEnabled<LayoutGroup>(o, [&](LayoutGroup& group) {
            group.Apply();
            applied = true;
        });
        if (applied) {
            extent = extentNow();  // a group that fits its content may have resized it
        }
    }
    rect.laidExtent_ = extent;
    const glm::vec2 pivot = rect.Pivot();
    const Transform& t = o.GetTransform();
    for (size_t i = 0; i < t.ChildCount(); ++i) {
        SceneObject& child = t.Child(i)->Object();
        if (!child.ActiveInHierarchy()) {
            continue;
        }
        Rectangle* c = Find<Rectangle>(child);
        if (!c) {
            continue;
        }
        if (full) {
            c->SyncWithin(extent, pivot);
        }
        if (c->layoutDirty_ || c->descendantDirty_ || c->ExtentWithin(extent) != c->laidExtent_) {
            Node(*c, &extent);
        }
    }
    if (full) {
        // Content that changed size (a list rebuilt) is pulled back inside its view.
        ForEachEnabled<ScrollView>(o, [](ScrollView& view) { view.Clamp(); });
    }
    current_ = outer;
}

}  // namespace Engine::Ui
