#pragma once
#include "engine/core/Component.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/World.h"
#include "game/gameplay/common/QuitFlag.h"

namespace Korvex {

// A one-of-a-kind component found on demand: the newest created copy is the instance; when
// there is none yet, the first active one in the scene becomes it.
template <class T>
class MonoSingleton : public Engine::Component {
  public:
    static T* Instance() {
        if (QuittingNow()) {
            return nullptr;
        }
        if (!instance) {
            if (Engine::World* world = Engine::World::CurrentOrNull()) {
                instance = world->FindFirst<T>();
            }
        }
        return instance;
    }

  protected:
    static bool QuittingNow() { return StillQuitting(applicationIsQuitting); }

    void OnCreate() override { instance = static_cast<T*>(this); }
    void OnDestroyed() override {
        if (instance == this) {
            instance = nullptr;
        }
    }
    void OnQuit() override {
        // Until a copy has quit there is nothing to put back.
        static const Engine::ProcessReset reset("MonoSingleton", Engine::ProcessReset::Stage::Users,
                                                [] { applicationIsQuitting = false; });
        applicationIsQuitting = true;
    }

    static inline T* instance = nullptr;
    static inline bool applicationIsQuitting = false;
};

}  // namespace Korvex
