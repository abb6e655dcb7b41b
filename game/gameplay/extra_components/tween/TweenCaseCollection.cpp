/*
 * Groups tweens by hanging a counting callback on each one; when the count reaches the number
 * added, the group's own callbacks run.
 */
#include "game/gameplay/extra_components/tween/TweenCaseCollection.h"

#include <utility>

namespace Korvex::DGTween {

std::shared_ptr<TweenCaseCollection> TweenCaseCollection::Create() {
    return std::shared_ptr<TweenCaseCollection>(new TweenCaseCollection());
}

void TweenCaseCollection::AddTween(const std::shared_ptr<TweenCase>& tweenCase) {
    if (!tweenCase) {
        return;
    }
    // The captured share keeps the collection alive for as long as the tween holds this callback.
    tweenCase->OnComplete([self = shared_from_this()] { self->OnTweenCaseCompleted(); });
    tweenCases.push_back(tweenCase);
    ++tweensCount;
}

bool TweenCaseCollection::IsComplete() const {
    // An empty collection reads as complete, yet its callbacks do not run, since only a finishing
    // tween raises them.
    if (tweensCount < 1) {
        return true;
    }
    for (const auto& tweenCase : tweenCases) {
        if (!tweenCase->isCompleted) {
            return false;
        }
    }
    return true;
}

void TweenCaseCollection::Complete() {
    for (const auto& tweenCase : tweenCases) {
        tweenCase->Complete();
    }
}

void TweenCaseCollection::Kill() {
    for (const auto& tweenCase : tweenCases) {
        tweenCase->Kill();
    }
}

void TweenCaseCollection::OnComplete(std::function<void()> callback) {
    onCompleteCallback.Add(std::move(callback));
}

void TweenCaseCollection::OnTweenCaseCompleted() {
    ++completedTweensCount;
    // The flag keeps this to one run: after 2 of 2 have finished, adding a third and finishing it
    // makes 3 of 3 but raises nothing.
    if (completedTweensCount == tweensCount && !completionRaised_) {
        completionRaised_ = true;
        onCompleteCallback.Invoke();
    }
}

std::shared_ptr<TweenCaseCollection> operator+(
    const std::shared_ptr<TweenCaseCollection>& collection,
    const std::shared_ptr<TweenCase>& tweenCase) {
    if (collection) {
        collection->AddTween(tweenCase);
    }
    return collection;
}

}  // namespace Korvex::DGTween
