#pragma once
#include <memory>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "game/gameplay/extra_components/initialiser/ProjectInitSettings.h"
#include "game/gameplay/extra_components/initialiser/ScreenSettings.h"

namespace Korvex {

// The start-up of the process: at its creation it applies the screen settings and, the first
// time in the process, creates the process-wide services from the authored modules (the tween
// runner first). It and what it made live for the whole process.
class Initialiser : public Engine::Component {
  public:
    std::shared_ptr<const ProjectInitSettings> initSettings;
    // The canvas of the process-wide panels (the system message).
    Engine::Ref<Engine::Ui::Canvas> systemCanvas;
    ScreenSettings screenSettings;

    // Published by the initialiser that ran the modules.
    static inline Engine::Ref<Engine::Ui::Canvas> SystemCanvas;
    static inline Engine::Ref<Engine::SceneObject> InitialiserGameObject;
    static inline bool IsInititalized = false;
    // Set once that initialiser has had its first frame.
    static inline bool IsStartInitialized = false;
    static inline std::shared_ptr<const ProjectInitSettings> InitSettings;

    // Whether a module of exactly this type is in either list of the published settings.
    static bool IsModuleInitialised(const std::type_info& type);
    template <class T>
    static bool IsModuleInitialised() {
        return IsModuleInitialised(typeid(T));
    }

  protected:
    void OnCreate() override;
    void OnFirstActive() override;
    // Only the initialiser that ran the modules clears IsInititalized: a second one (the
    // loading scene entered again) going away must not let the modules be created twice.
    void OnDestroyed() override;

  private:
    bool ranModules_ = false;
};

}  // namespace Korvex
