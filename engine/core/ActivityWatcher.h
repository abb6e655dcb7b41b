#pragma once
#include <cstdint>

namespace Engine {

class SceneObject;

// Told when a watched object may have stopped being in use: its own active flag or its active
// state in the hierarchy changed, or it is being destroyed. `slot` is the number the watcher gave
// the object when it started watching (a pool keeps the copy's place in its list there), so the
// watcher finds its entry without a search. One watcher per object; the watcher must stop
// watching (SetActivityWatcher(nullptr)) before it goes away.
class ActivityWatcher {
  public:
    virtual void OnActivityChanged(SceneObject& object, int32_t slot) = 0;

  protected:
    ~ActivityWatcher() = default;
};

}  // namespace Engine
