#include "engine/ui/System.h"

#include <algorithm>
#include <cmath>

#include "engine/core/MainLoop.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Rectangle.h"
#include "engine/ui/ScrollView.h"

namespace Engine::Ui {

// Calls the handlers' protected hooks for the dispatch below.
class PointerRelay {
  public:
    static uint32_t Interests(const PointerHandler& h) { return h.Interests(); }
    static void Pressed(PointerHandler& h, const PointerInfo& i) { h.OnPointerPressed(i); }
    static void Released(PointerHandler& h, const PointerInfo& i) { h.OnPointerReleased(i); }
    static void Clicked(PointerHandler& h, const PointerInfo& i) { h.OnPointerClicked(i); }
    static void DragBegan(PointerHandler& h, const PointerInfo& i) { h.OnDragBegan(i); }
    static void Dragged(PointerHandler& h, const PointerInfo& i) { h.OnDragged(i); }
    static void DragEnded(PointerHandler& h, const PointerInfo& i) { h.OnDragEnded(i); }
    static void Wheel(PointerHandler& h, const PointerInfo& i) { h.OnWheel(i); }
};

namespace {

struct PointerState {
    int id = 0;
    glm::vec2 pressPosition{0.0f};
    glm::vec2 lastPosition{0.0f};
    Ref<SceneObject> pressObject;
    Ref<SceneObject> clickObject;
    Ref<SceneObject> dragObject;
    bool dragging = false;
    bool clickEligible = true;
};

struct State {
    std::vector<PointerState> down;
    // Separate lists, so that a draw visitor that hit-tests cannot disturb the walk.
    std::vector<Canvas*> layoutCanvases;
    std::vector<Canvas*> hitCanvases;
    std::vector<Canvas*> drawCanvases;
    Ref<InputField> focused;
    float dragThreshold = 8.0f;
};

State& S() {
    static State state;
    return state;
}

bool LiveCanvas(const Canvas* c) {
    return c->IsActiveAndEnabled() && !c->Object().IsDestroyed() && c->Rect() != nullptr;
}

// Canvases in draw order: sort order, then creation order.
const std::vector<Canvas*>& SortedCanvases(std::vector<Canvas*>& list) {
    list.clear();
    for (Canvas* c : Canvas::All()) {
        if (LiveCanvas(c)) {
            list.push_back(c);
        }
    }
    // Insertion sort: stable, and unlike std::stable_sort it needs no buffer (a handful of
    // canvases, every frame).
    for (size_t i = 1; i < list.size(); ++i) {
        Canvas* c = list[i];
        size_t j = i;
        for (; j > 0 && list[j - 1]->SortOrder() > c->SortOrder(); --j) {
            list[j] = list[j - 1];
        }
        list[j] = c;
    }
    return list;
}

template <class T>
bool HasEnabled(const SceneObject& o) {
    for (const auto& c : o.Components()) {
        const auto* t = dynamic_cast<const T*>(c.get());
        if (t && t->Enabled() && !t->IsDestroyed()) {
            return true;
        }
    }
    return false;
}

bool StopsTouches(const SceneObject& o) {
    for (const auto& c : o.Components()) {
        const auto* g = dynamic_cast<const CanvasGroup*>(c.get());
        if (g && g->Enabled() && !g->IsDestroyed() && !g->BlocksTouches()) {
            return true;
        }
    }
    return false;
}

float GroupAlpha(const SceneObject& o) {
    float a = 1.0f;
    for (const auto& c : o.Components()) {
        const auto* g = dynamic_cast<const CanvasGroup*>(c.get());
        if (g && g->Enabled() && !g->IsDestroyed()) {
            a *= g->Alpha();
        }
    }
    return a;
}

Bounds Project(const glm::mat4& m, const Bounds& local) {
    const glm::vec2 corners[4] = {
        local.min, {local.max.x, local.min.y}, local.max, {local.min.x, local.max.y}};
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (const glm::vec2& c : corners) {
        const glm::vec2 p = glm::vec2(m * glm::vec4(c, 0.0f, 1.0f));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return Bounds{lo, hi};
}

// The element's matrix into canvas space: the root's own space is the canvas space.
glm::mat4 ChildMatrix(const glm::mat4& parent, const Rectangle& rect, bool root) {
    return root ? parent : parent * rect.GetTransform().LocalMatrix();
}

// ---- Layout ----

bool LayoutNode(SceneObject& o) {
    bool resized = false;
    for (size_t i = 0; i < o.Components().size(); ++i) {
        auto* group = dynamic_cast<LayoutGroup*>(o.Components()[i].get());
        if (group && group->Enabled() && !group->IsDestroyed()) {
            const Rectangle* rect = o.GetComponent<Rectangle>();
            const glm::vec2 before = rect ? rect->Size() : glm::vec2(0.0f);
            group->Apply();
            if (rect && rect->Size() != before) {
                resized = true;
            }
        }
    }
    Transform& t = o.GetTransform();
    for (size_t i = 0; i < t.ChildCount(); ++i) {
        SceneObject& child = t.Child(i)->Object();
        if (!child.ActiveInHierarchy()) {
            continue;
        }
        if (Rectangle* r = child.GetComponent<Rectangle>()) {
            r->Sync();
            resized = LayoutNode(child) || resized;
        }
    }
    // Content that changed size (a list rebuilt) is pulled back inside its view.
    for (size_t i = 0; i < o.Components().size(); ++i) {
        auto* view = dynamic_cast<ScrollView*>(o.Components()[i].get());
        if (view && view->Enabled() && !view->IsDestroyed()) {
            view->Clamp();
        }
    }
    return resized;
}

// ---- Hit testing ----

Visual* HitNode(SceneObject& o, const glm::mat4& parentMatrix, glm::vec2 p, bool root) {
    if (!o.ActiveInHierarchy() || StopsTouches(o)) {
        return nullptr;
    }
    const Rectangle* rect = o.GetComponent<Rectangle>();
    if (!rect) {
        return nullptr;
    }
    const glm::mat4 m = ChildMatrix(parentMatrix, *rect, root);
    const Bounds b = Project(m, rect->LocalBounds());
    const bool inside = !b.IsEmpty() && b.Contains(p);
    if (!rect->ClipsChildren() || inside) {
        const Transform& t = o.GetTransform();
        for (size_t i = t.ChildCount(); i-- > 0;) {
            if (Visual* hit = HitNode(t.Child(i)->Object(), m, p, false)) {
                return hit;
            }
        }
    }
    if (!inside) {
        return nullptr;
    }
    const auto& components = o.Components();
    for (size_t i = components.size(); i-- > 0;) {
        auto* v = dynamic_cast<Visual*>(components[i].get());
        if (v && v->Enabled() && !v->IsDestroyed() && v->CatchesTouches()) {
            return v;
        }
    }
    return nullptr;
}

Visual* HitAt(glm::vec2 screen, const Canvas** canvasOut) {
    const auto& canvases = SortedCanvases(S().hitCanvases);
    for (size_t i = canvases.size(); i-- > 0;) {
        const Canvas* canvas = canvases[i];
        if (canvas->Mode() != CanvasMode::Screen) {
            continue;
        }
        const glm::vec2 p = canvas->ScreenToCanvas(screen);
        if (Visual* hit = HitNode(canvas->Object(), glm::mat4(1.0f), p, true)) {
            if (canvasOut) {
                *canvasOut = canvas;
            }
            return hit;
        }
    }
    return nullptr;
}

// The nearest object at or above `from` (up to its canvas) with an enabled handler taking
// one of `interest`.
SceneObject* Resolve(SceneObject* from, uint32_t interest) {
    for (SceneObject* o = from; o; o = o->Parent()) {
        for (const auto& c : o->Components()) {
            const auto* h = dynamic_cast<const PointerHandler*>(c.get());
            if (h && h->Enabled() && !h->IsDestroyed() &&
                (PointerRelay::Interests(*h) & interest) != 0) {
                return o;
            }
        }
        if (o->GetComponent<Canvas>()) {
            break;
        }
    }
    return nullptr;
}

template <class F>
void Deliver(SceneObject* o, uint32_t interest, F&& call) {
    if (!o || o->IsDestroyed()) {
        return;
    }
    // Index loop: a handler may add components.
    for (size_t i = 0; i < o->Components().size(); ++i) {
        auto* h = dynamic_cast<PointerHandler*>(o->Components()[i].get());
        if (h && h->Enabled() && !h->IsDestroyed() &&
            (PointerRelay::Interests(*h) & interest) != 0 && h->IsInteractable()) {
            call(*h);
        }
    }
}

PointerState* Find(int id) {
    for (auto& p : S().down) {
        if (p.id == id) {
            return &p;
        }
    }
    return nullptr;
}

void Forget(int id) {
    auto& down = S().down;
    down.erase(std::remove_if(down.begin(), down.end(),
                              [id](const PointerState& p) { return p.id == id; }),
               down.end());
}

glm::vec2 ToCanvasDelta(glm::vec2 pixels) {
    const float s = Canvas::ScaleFactor();
    return glm::vec2(pixels.x / s, -pixels.y / s);
}

PointerInfo Info(const PointerState& p, glm::vec2 position, glm::vec2 delta) {
    PointerInfo info;
    info.pointerId = p.id;
    info.position = position;
    info.pressPosition = p.pressPosition;
    info.delta = delta;
    info.canvasDelta = ToCanvasDelta(delta);
    return info;
}

void OnPress(const PointerEvent& e) {
    if (Find(e.pointerId)) {
        Forget(e.pointerId);  // a lost release: start over
    }
    PointerState p;
    p.id = e.pointerId;
    p.pressPosition = e.position;
    p.lastPosition = e.position;
    Visual* hit = HitAt(e.position, nullptr);
    SceneObject* at = hit ? &hit->Object() : nullptr;
    p.pressObject = Resolve(at, PointerInterest::Press | PointerInterest::Click);
    p.clickObject = Resolve(at, PointerInterest::Click);
    p.dragObject = Resolve(at, PointerInterest::Drag);
    // A press anywhere but on the field being edited ends its edit.
    if (InputField* field = S().focused.Get()) {
        if (p.clickObject.Get() != &field->Object()) {
            field->EndEdit();
        }
    }
    S().down.push_back(p);
    const PointerInfo info = Info(p, e.position, glm::vec2(0.0f));
    Deliver(p.pressObject.Get(), PointerInterest::Press,
            [&](PointerHandler& h) { PointerRelay::Pressed(h, info); });
}

void OnMove(const PointerEvent& e) {
    PointerState* found = Find(e.pointerId);
    if (!found) {
        return;
    }
    PointerState& p = *found;
    glm::vec2 delta = e.position - p.lastPosition;
    if (!p.dragging && p.dragObject &&
        glm::length(e.position - p.pressPosition) >= S().dragThreshold) {
        p.dragging = true;
        p.clickEligible = false;
        if (p.pressObject.Get() != p.dragObject.Get()) {
            const PointerInfo info = Info(p, e.position, glm::vec2(0.0f));
            SceneObject* pressed = p.pressObject.Get();
            p.pressObject = nullptr;
            Deliver(pressed, PointerInterest::Press,
                    [&](PointerHandler& h) { PointerRelay::Released(h, info); });
        }
        const PointerInfo began = Info(p, e.position, glm::vec2(0.0f));
        Deliver(p.dragObject.Get(), PointerInterest::Drag,
                [&](PointerHandler& h) { PointerRelay::DragBegan(h, began); });
        // The first drag move carries the whole way from the press, so content follows the
        // finger exactly.
        delta = e.position - p.pressPosition;
    }
    p.lastPosition = e.position;
    if (p.dragging) {
        const PointerInfo info = Info(p, e.position, delta);
        Deliver(p.dragObject.Get(), PointerInterest::Drag,
                [&](PointerHandler& h) { PointerRelay::Dragged(h, info); });
    }
}

void OnRelease(const PointerEvent& e) {
    PointerState* found = Find(e.pointerId);
    if (!found) {
        return;
    }
    if (e.position != found->lastPosition) {
        OnMove(PointerEvent{PointerAction::Move, e.pointerId, e.position, glm::vec2(0.0f)});
        found = Find(e.pointerId);
    }
    const PointerState p = *found;
    Forget(e.pointerId);
    const PointerInfo info = Info(p, e.position, glm::vec2(0.0f));
    if (p.dragging) {
        Deliver(p.dragObject.Get(), PointerInterest::Drag,
                [&](PointerHandler& h) { PointerRelay::DragEnded(h, info); });
    }
    Deliver(p.pressObject.Get(), PointerInterest::Press,
            [&](PointerHandler& h) { PointerRelay::Released(h, info); });
    if (p.clickEligible && p.clickObject) {
        Visual* hit = HitAt(e.position, nullptr);
        SceneObject* at = hit ? &hit->Object() : nullptr;
        if (Resolve(at, PointerInterest::Click) == p.clickObject.Get()) {
            Deliver(p.clickObject.Get(), PointerInterest::Click,
                    [&](PointerHandler& h) { PointerRelay::Clicked(h, info); });
        }
    }
}

void OnWheel(const PointerEvent& e) {
    Visual* hit = HitAt(e.position, nullptr);
    SceneObject* target = Resolve(hit ? &hit->Object() : nullptr, PointerInterest::Wheel);
    PointerInfo info;
    info.pointerId = e.pointerId;
    info.position = e.position;
    info.pressPosition = e.position;
    info.wheel = e.wheel;
    Deliver(target, PointerInterest::Wheel,
            [&](PointerHandler& h) { PointerRelay::Wheel(h, info); });
}

void OnText(const Input::TextEvent& t) {
    InputField* field = S().focused.Get();
    if (!field) {
        return;
    }
    if (!t.isKey) {
        field->Insert(t.text);
        return;
    }
    switch (t.key) {
        case TextKey::Backspace:
            field->Backspace();
            break;
        case TextKey::Enter:
        case TextKey::Escape:
            field->EndEdit();
            break;
    }
}

// ---- Drawing ----

struct WalkContext {
    const Canvas* canvas = nullptr;
    glm::mat4 canvasToWorld{1.0f};
    bool world = false;
    float scale = 1.0f;
    const std::function<void(const DrawItem&)>* visit = nullptr;
    std::vector<DrawItem>* out = nullptr;
};

Bounds ToScreen(const Canvas& canvas, const Bounds& b) {
    const glm::vec2 a = canvas.CanvasToScreen(b.min);
    const glm::vec2 c = canvas.CanvasToScreen(b.max);
    return Bounds{glm::min(a, c), glm::max(a, c)};
}

void WalkNode(const WalkContext& ctx, const SceneObject& o, const glm::mat4& parentMatrix,
              float alpha, bool clipped, const Bounds& clip, bool root) {
    if (!o.ActiveInHierarchy()) {
        return;
    }
    const Rectangle* rect = o.GetComponent<Rectangle>();
    if (!rect) {
        return;
    }
    alpha *= GroupAlpha(o);
    if (alpha <= 0.0f) {
        return;
    }
    const glm::mat4 m = ChildMatrix(parentMatrix, *rect, root);
    const Bounds b = Project(m, rect->LocalBounds());
    const bool visibleArea = !b.IsEmpty() && (!clipped || !b.Intersect(clip).IsEmpty());
    if (visibleArea) {
        for (const auto& c : o.Components()) {
            const auto* v = dynamic_cast<const Visual*>(c.get());
            if (!v || !v->Enabled() || v->IsDestroyed()) {
                continue;
            }
            DrawItem item;
            item.kind = v->Kind();
            item.visual = v;
            switch (item.kind) {
                case VisualKind::Image:
                    item.image = static_cast<const Image*>(v);
                    break;
                case VisualKind::Label:
                    item.label = static_cast<const Label*>(v);
                    break;
                case VisualKind::RawImage:
                    item.rawImage = static_cast<const RawImage*>(v);
                    break;
            }
            item.color = v->Color() * v->StateTint();
            item.color.a *= alpha;
            if (item.color.a <= 0.0f) {
                continue;
            }
            if (item.kind == VisualKind::Label && item.label->Text().empty()) {
                continue;
            }
            item.canvas = ctx.canvas;
            item.worldSpace = ctx.world;
            item.canvasBounds = b;
            item.groupAlpha = alpha;
            item.clipped = clipped;
            item.canvasClip = clip;
            const float unitY = glm::length(glm::vec3(m[1]));
            if (ctx.world) {
                const glm::mat4 w = ctx.canvasToWorld;
                const glm::vec2 corners[4] = {b.min, {b.max.x, b.min.y}, b.max, {b.min.x, b.max.y}};
                for (int k = 0; k < 4; ++k) {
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
            if (ctx.out) {
                ctx.out->push_back(item);
            } else {
                (*ctx.visit)(item);
            }
        }
    }
    bool childClipped = clipped;
    Bounds childClip = clip;
    if (rect->ClipsChildren()) {
        childClip = clipped ? clip.Intersect(b) : b;
        childClipped = true;
    }
    const Transform& t = o.GetTransform();
    for (size_t i = 0; i < t.ChildCount(); ++i) {
        WalkNode(ctx, t.Child(i)->Object(), m, alpha, childClipped, childClip, false);
    }
}

void WalkAll(const std::function<void(const DrawItem&)>* visit, std::vector<DrawItem>* out) {
    System::UpdateLayout();
    for (const Canvas* canvas : SortedCanvases(S().drawCanvases)) {
        WalkContext ctx;
        ctx.canvas = canvas;
        ctx.world = canvas->Mode() == CanvasMode::World;
        ctx.canvasToWorld = canvas->GetTransform().LocalToWorld();
        ctx.scale = Canvas::ScaleFactor();
        ctx.visit = visit;
        ctx.out = out;
        WalkNode(ctx, canvas->Object(), glm::mat4(1.0f), 1.0f, false, Bounds{}, true);
    }
}

}  // namespace

void System::InstallInto(MainLoop& loop) {
    loop.AddPhaseHandler(FramePhase::Pointer, [] { System::Process(); });
}

void System::UpdateLayout() {
    const glm::vec2 reference(Canvas::kReferenceWidth, Canvas::kReferenceHeight);
    // Groups that fit their content may change sizes their parents' groups depend on; a few
    // passes settle nested layouts.
    for (int pass = 0; pass < 3; ++pass) {
        bool resized = false;
        for (Canvas* canvas : SortedCanvases(S().layoutCanvases)) {
            Rectangle* rect = canvas->Rect();
            if (canvas->Mode() == CanvasMode::Screen && rect->Size() != reference) {
                rect->SetSize(reference);
            }
            resized = LayoutNode(canvas->Object()) || resized;
        }
        if (!resized) {
            break;
        }
    }
}

void System::Process() {
    UpdateLayout();
    PointerEvent e;
    while (Input::TakePointer(e)) {
        switch (e.action) {
            case PointerAction::Press:
                OnPress(e);
                break;
            case PointerAction::Release:
                OnRelease(e);
                break;
            case PointerAction::Move:
                OnMove(e);
                break;
            case PointerAction::Wheel:
                OnWheel(e);
                break;
        }
    }
    Input::TextEvent t;
    while (Input::TakeText(t)) {
        OnText(t);
    }
}

void System::CollectDrawList(std::vector<DrawItem>& out) {
    out.clear();
    WalkAll(nullptr, &out);
}

void System::Walk(const std::function<void(const DrawItem&)>& visit) {
    WalkAll(&visit, nullptr);
}

Visual* System::HitTest(glm::vec2 screenPosition) {
    return HitAt(screenPosition, nullptr);
}

glm::vec2 System::ScreenCenter(const Rectangle& rect) {
    return rect.ScreenBounds().Center();
}

void System::PressAt(glm::vec2 screenPosition, int pointerId) {
    Input::PushPress(pointerId, screenPosition);
    Input::PushRelease(pointerId, screenPosition);
    Process();
}

void System::PressDown(glm::vec2 screenPosition, int pointerId) {
    Input::PushPress(pointerId, screenPosition);
    Process();
}

void System::MoveTo(glm::vec2 screenPosition, int pointerId) {
    Input::PushMove(pointerId, screenPosition);
    Process();
}

void System::ReleaseAt(glm::vec2 screenPosition, int pointerId) {
    Input::PushRelease(pointerId, screenPosition);
    Process();
}

void System::Drag(glm::vec2 from, glm::vec2 to, int steps, int pointerId) {
    steps = std::max(steps, 1);
    Input::PushPress(pointerId, from);
    for (int i = 1; i <= steps; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(steps);
        Input::PushMove(pointerId, from + (to - from) * f);
    }
    Input::PushRelease(pointerId, to);
    Process();
}

void System::WheelAt(glm::vec2 screenPosition, glm::vec2 steps) {
    Input::PushWheel(screenPosition, steps);
    Process();
}

bool System::Click(Button& button) {
    UpdateLayout();
    const Rectangle* rect = button.Object().GetComponent<Rectangle>();
    if (!rect) {
        return false;
    }
    bool clicked = false;
    const auto id = button.Clicked().Add([&clicked] { clicked = true; });
    PressAt(ScreenCenter(*rect));
    button.Clicked().Remove(id);
    return clicked;
}

InputField* System::FocusedField() {
    return S().focused.Get();
}

void System::SetFocusedField(InputField* field) {
    InputField* old = S().focused.Get();
    if (old == field) {
        return;
    }
    S().focused = field;
    if (old) {
        old->editEnded_.Invoke(old->text_);
    }
}

float System::DragThreshold() {
    return S().dragThreshold;
}

void System::SetDragThreshold(float pixels) {
    S().dragThreshold = pixels < 0 ? 0 : pixels;
}

void System::Reset() {
    S().down.clear();
    S().focused = nullptr;
    Input::Clear();
}

}  // namespace Engine::Ui
