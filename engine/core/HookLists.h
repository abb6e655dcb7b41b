#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

class Component;

// The components to call in each of the frame's repeating hooks, in the order they were added.
// A component is listed only under the hooks its class overrides (Component::HooksOf), so a
// frame walks the few that do something in it rather than every component of the scene.
class HookLists {
  public:
    enum Kind : uint8_t { kPhysicsStep, kFrame, kAfterFrame, kKinds };
    static constexpr uint8_t Bit(Kind kind) { return static_cast<uint8_t>(1u << kind); }

    HookLists();
    void Add(Component& component);
    // The component is gone: its places read null until Compact().
    void Remove(Component& component);
    void Compact();
    size_t Size(Kind kind) const { return lists_[kind].size(); }

    // Components added during the walk wait for the next one; removed ones are skipped.
    template <class F>
    void ForEach(Kind kind, F&& f) {
        std::vector<Component*>& list = lists_[kind];
        const size_t n = list.size();
        for (size_t i = 0; i < n; ++i) {
            if (Component* c = list[i]) {
                f(*c);
            }
        }
    }

  private:
    std::vector<Component*> lists_[kKinds];
    bool dirty_ = false;
};

}  // namespace Engine
