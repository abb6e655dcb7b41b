/*
 * Registers the first Global as the shared instance, keeps its object across loads and marks it
 * initialized, while a later one destroys its own object and skips that set-up.
 */
#include "game/template/core/Global.h"

#include "engine/core/ProcessReset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/template/core/Audio_Manager.h"

void Global::OnCreate() {
    if (instance && instance != this) {
        Object().GetWorld().Destroy(Object());
        return;
    }
    instance = this;
    Object().GetWorld().KeepAcrossLoads(Object());
    Init();
}

void Global::OnDestroyed() {
    // A duplicate's destruction must not clear the pointer to the surviving instance.
    if (instance == this) {
        instance = nullptr;
    }
}

namespace {

// A fresh process's state, for tests (see Engine::ProcessReset).
const Engine::ProcessReset kReset("Global", Engine::ProcessReset::Stage::Users, [] {
    Global::instance = nullptr;
    Global::isInitialized = false;
});

}  // namespace
