#pragma once
#include <algorithm>
#include <vector>

namespace Engine {

// The live objects of one kind, in the order they were made, for a "current" that never
// dangles: the newest one alive is current, whatever order the others go in.
template <class T>
class LiveInstances {
  public:
    void Add(T* instance) { live_.push_back(instance); }
    void Remove(T* instance) {
        auto it = std::find(live_.rbegin(), live_.rend(), instance);
        if (it != live_.rend()) {
            live_.erase(std::next(it).base());
        }
    }
    T* Newest() const { return live_.empty() ? nullptr : live_.back(); }

  private:
    std::vector<T*> live_;
};

}  // namespace Engine
