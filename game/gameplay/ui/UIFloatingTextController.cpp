/*
 * Shows rising, fading texts from a pool of copies made once. A ring of free indices drives it:
 * ShowText takes an index, starts a move and a fade on that copy, and the end of the move calls
 * Finish, which hides the copy and returns the index.
 */
#include "game/gameplay/ui/UIFloatingTextController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/gameplay/extra_components/tween/Ease.h"
#include "game/gameplay/extra_components/tween/TweenExtensions.h"

namespace Korvex {

void UIFloatingTextController::OnCreate() {
    ManualSingletonMono::OnCreate();
    // A second instance stops here with an empty pool, so its ShowText drops every request.
    if (!IsTheInstance()) {
        return;
    }
    const int count = poolSize > 0 ? poolSize : 0;
    slots.clear();
    slots.resize(static_cast<size_t>(count));
    textPool.assign(static_cast<size_t>(count), -1);
    head = 0;
    queued = 0;
    if (!floatingTextTemplate.Valid()) {
        Engine::Log::Error("[UIFloatingTextController]: No floating text template!");
        return;
    }
    for (int i = 0; i < count; ++i) {
        Engine::SceneObject& copy =
            Object().GetWorld().Instantiate(floatingTextTemplate, &GetTransform());
        copy.SetActive(false);
        Slot& slot = slots[static_cast<size_t>(i)];
        slot.object = &copy;
        slot.label = copy.GetComponentInChildren<Engine::Ui::Label>(true);
        Enqueue(i);
    }
}

void UIFloatingTextController::OnDestroyed() {
    // The move's completion callback holds a raw this, so the tweens must be stopped before the
    // controller is gone.
    for (Slot& slot : slots) {
        DGTween::TweenExtensions::KillActive(slot.move);
        DGTween::TweenExtensions::KillActive(slot.fade);
    }
    ManualSingletonMono::OnDestroyed();
}

void UIFloatingTextController::Enqueue(int slot) {
    if (queued == textPool.size()) {
        return;
    }
    // The free indices wrap around: with 10 places, head 8 and 3 queued, the next goes to place 11
    // % 10 = 1.
    textPool[(head + queued) % textPool.size()] = slot;
    ++queued;
}

int UIFloatingTextController::Dequeue() {
    // The caller must check that queued is above zero first.
    const int slot = textPool[head];
    head = (head + 1) % textPool.size();
    --queued;
    return slot;
}

void UIFloatingTextController::ShowText(std::string_view text, glm::vec3 target,
                                        Engine::Transform* parent) {
    // Every copy is showing: this one is dropped.
    if (queued == 0) {
        return;
    }
    const int index = Dequeue();
    Slot& slot = slots[static_cast<size_t>(index)];
    if (!slot.object || slot.object->IsDestroyed()) {
        // Gone with a parent it was shown under: the pool is one copy smaller from now on.
        return;
    }
    Engine::SceneObject& object = *slot.object;
    Engine::Transform& t = object.GetTransform();
    object.SetActive(true);
    t.SetPosition(target + glm::vec3(0.0f, kRise, 0.0f));
    // The position is set before the parent changes, and the true flag keeps it in the world.
    t.SetParent(parent, true);
    if (!slot.label) {
        // A template without a label can show nothing; the copy goes straight back.
        object.SetActive(false);
        Enqueue(index);
        return;
    }
    slot.label->SetText(std::string(text));
    // The last fade left this label at zero alpha.
    slot.label->SetAlpha(1.0f);

    // The copy starts one kRise above the target and climbs another: a target at y 200 runs from
    // 250 to 300.
    slot.move = DGTween::TweenExtensions::DOMove(t, t.Position() + glm::vec3(0.0f, kRise, 0.0f),
                                                 kShowTime, 0, true);
    slot.move->SetEasing(DGTween::Ease::Type::QuadOut)->OnComplete([this, index] {
        Finish(index);
    });
    slot.fade = DGTween::TweenExtensions::DOFade(*slot.label, 0.0f, kShowTime, 0, true);
}

void UIFloatingTextController::Finish(int index) {
    Slot& slot = slots[static_cast<size_t>(index)];
    if (slot.object) {
        slot.object->SetActive(false);
    }
    Enqueue(index);
}

}  // namespace Korvex
