/*
 * Plays the notice as one tween sequence on a single reused label, hidden between notices.
 */
#include "game/template/TextNotiEffect.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Rectangle.h"
#include "engine/ui/tween/Tweens.h"

using Engine::Ui::Easing;
using Engine::Ui::Tweens;

void TextNotiEffect::OnFirstActive() {
    if (textNoti) {
        textNoti->Object().SetActive(false);
    }
}

void TextNotiEffect::OnDestroyed() {
    currentTween.Kill();
    currentSequence.Kill();
    MonoSingleton::OnDestroyed();
}

void TextNotiEffect::ShowNoti(const std::string& message) {
    // Stopped before the label is reset; otherwise the old sequence could go on fading or hiding
    // the new text.
    currentTween.Kill();
    currentSequence.Kill();
    if (!textNoti) {
        return;
    }
    Engine::Ui::Label& label = *textNoti;
    label.SetText(message);
    // A finished notice leaves the label transparent, raised and inactive, so each of these is put
    // back before the new run.
    label.SetAlpha(1.0f);
    label.GetTransform().SetLocalScale(glm::vec3(0.0f));
    label.Rect()->SetAnchoredPosition({0.0f, 0.0f});
    label.Object().SetActive(true);
    // The callback holds its own reference and checks it, as the label may be gone by the end.
    Engine::Ref<Engine::Ui::Label> target = textNoti;
    currentSequence = Tweens::Sequence();
    currentSequence.Then(Tweens::Scale(label.GetTransform(), 1.2f, 0.2f).SetEase(Easing::OutBack))
        .Then(Tweens::AnchorToY(*label.Rect(), 250.0f, 2.0f).SetEase(Easing::OutQuad))
        .With(Tweens::Fade(label, 0.0f, 2.0f))
        .OnDone([target] {
            if (target) {
                target->Object().SetActive(false);
            }
        });
}
