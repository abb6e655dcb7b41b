#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Audio_Manager;

// The object of the process-wide services (audio, vibration, haptics): the first one lives for
// the whole process; a later one (the loading scene entered again) removes its whole object.
class Global : public Engine::Component {
  public:
    Engine::Ref<Audio_Manager> audio_Manager;

    static inline Global* instance = nullptr;
    static inline bool isInitialized = false;

    void Init() { isInitialized = true; }

  protected:
    void OnCreate() override;
    void OnDestroyed() override;
};
