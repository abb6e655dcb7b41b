#pragma once
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "game/gameplay/common/TypeName.h"

namespace Korvex {

// A one-of-a-kind component that makes itself when nobody placed one: Instance() finds the
// first in the scene or creates an object "[@<type>]" carrying a new one.
template <class T>
class SingletonMono : public Engine::Component {
  public:
    static T* Instance() {
        if (!singleton) {
            Engine::World& world = Engine::World::Current();
            T* found = world.FindFirst<T>();
            if (!found) {
                found = &world.CreateObject("[@" + TypeName<T>() + "]").template AddComponent<T>();
            }
            singleton = found;
        }
        return singleton.Get();
    }
    static bool IsInstanceValid() { return static_cast<bool>(singleton); }
    void Clear() { Object().SetName(TypeName<T>()); }

  protected:
    static inline Engine::Ref<T> singleton;
};

}  // namespace Korvex
