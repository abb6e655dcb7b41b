#pragma once
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/World.h"
#include "game/gameplay/common/QuitFlag.h"
#include "game/gameplay/common/TypeName.h"

namespace Korvex {

// A one-of-a-kind component that must be placed in the scene. A second copy removes itself.
// Derived classes that override OnCreate, OnDestroyed or OnQuit call these first.
template <class T>
class ManualSingletonMono : public Engine::Component {
  public:
    static T* Instance() {
        if (QuittingNow()) {
            return nullptr;
        }
        if (!instance) {
            Engine::Log::Warning("Cannot find Object with type " + TypeName<T>());
            return nullptr;
        }
        return instance;
    }
    static bool IsInstanceValid() { return instance != nullptr; }

  protected:
    static bool QuittingNow() { return StillQuitting(applicationIsQuitting); }

    void OnCreate() override {
        if (instance && instance != this) {
            Engine::Log::Warning("Already has intsance of " + TypeName<T>());
            Object().GetWorld().Destroy(*this);
            return;
        }
        instance = static_cast<T*>(this);
        if (!instance) {
            Engine::Log::Error("Awake xong van NULL " + TypeName<T>());
        }
    }
    void OnDestroyed() override {
        if (instance == this) {
            instance = nullptr;
        }
    }
    void OnQuit() override {
        // Until a copy has quit there is nothing to put back.
        static const Engine::ProcessReset reset("ManualSingletonMono",
                                                Engine::ProcessReset::Stage::Users,
                                                [] { applicationIsQuitting = false; });
        applicationIsQuitting = true;
    }
    // True when this copy is the instance (a duplicate's hooks should do nothing).
    bool IsTheInstance() const { return instance == this; }

    static inline T* instance = nullptr;
    static inline bool applicationIsQuitting = false;
};

}  // namespace Korvex
