/*
 * Keeps completion callbacks in one inline slot plus an overflow vector; first_ is filled before
 * more_, so an empty first_ means an empty list.
 */
#include "game/gameplay/extra_components/tween/TweenCallbackList.h"

#include <utility>

namespace Korvex::DGTween {

void TweenCallbackList::Add(Callback callback) {
    if (!callback) {
        return;
    }
    if (!first_) {
        first_ = std::move(callback);
    } else {
        more_.push_back(std::make_unique<Callback>(std::move(callback)));
    }
}

void TweenCallbackList::Invoke() {
    if (!first_) {
        return;
    }
    // Counted before any callback runs, so one added meanwhile is not run in this call.
    const std::size_t extra = more_.size();
    first_();
    for (std::size_t i = 0; i < extra && i < more_.size(); ++i) {
        Callback& callback = *more_[i];
        callback();
    }
}

void TweenCallbackList::Clear() {
    first_ = nullptr;
    more_.clear();
}

}  // namespace Korvex::DGTween
