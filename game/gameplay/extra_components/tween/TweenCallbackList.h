#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace Korvex::DGTween {

// The completion callbacks of one tween, run in order of addition. Nearly every tween has at
// most one, so the first lives inline and costs no allocation beyond what its callable needs;
// further ones get stable storage of their own, so adding one from inside a running callback
// never moves the callback that is running.
class TweenCallbackList {
  public:
    using Callback = std::function<void()>;

    void Add(Callback callback);
    // Runs the callbacks present when the call starts.
    void Invoke();
    void Clear();
    bool Empty() const { return !first_; }
    std::size_t Count() const { return (first_ ? 1 : 0) + more_.size(); }

  private:
    Callback first_;
    std::vector<std::unique_ptr<Callback>> more_;
};

}  // namespace Korvex::DGTween
