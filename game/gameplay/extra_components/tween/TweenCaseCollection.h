#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "game/gameplay/extra_components/tween/TweenCallbackList.h"
#include "game/gameplay/extra_components/tween/TweenCase.h"

namespace Korvex::DGTween {

// A group of tweens that completes when all of its tweens have completed. Each tween added
// carries the collection's completion counter among its completion callbacks (and with it a
// share of the collection, so the group lives as long as one of its tweens may still finish).
class TweenCaseCollection : public std::enable_shared_from_this<TweenCaseCollection> {
  public:
    static std::shared_ptr<TweenCaseCollection> Create();

    void AddTween(const std::shared_ptr<TweenCase>& tweenCase);
    bool IsComplete() const;
    void Complete();
    void Kill();
    // Runs once, when every tween of the collection has completed.
    void OnComplete(std::function<void()> callback);

    std::vector<std::shared_ptr<TweenCase>> tweenCases;
    TweenCallbackList onCompleteCallback;
    int completedTweensCount = 0;
    int tweensCount = 0;

  private:
    TweenCaseCollection() = default;
    void OnTweenCaseCompleted();

    bool completionRaised_ = false;
};

// collection + case: adds the case, gives back the collection.
std::shared_ptr<TweenCaseCollection> operator+(
    const std::shared_ptr<TweenCaseCollection>& collection,
    const std::shared_ptr<TweenCase>& tweenCase);

}  // namespace Korvex::DGTween
