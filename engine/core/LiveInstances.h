#pragma once
#include <algorithm>
#include <cassert>
#include <vector>

namespace Engine {

// The live objects of one kind, in the order they were made, for a "current" that never
// dangles: the newest one alive is current, whatever order the others go in. A kind adds itself
// when made and removes itself when gone.
template <class T>
class LiveInstances {
  public:
    static void Add(T* instance) { List().push_back(instance); }
    static void Remove(T* instance) {
        auto& live = List();
        auto it = std::find(live.rbegin(), live.rend(), instance);
        if (it != live.rend()) {
            live.erase(std::next(it).base());
        }
    }
    static T* Newest() { return List().empty() ? nullptr : List().back(); }
    static T& Current() {
        assert(Newest() && "none of this kind is alive");
        return *Newest();
    }

  private:
    static std::vector<T*>& List() {
        static std::vector<T*> live;
        return live;
    }
};

}  // namespace Engine
