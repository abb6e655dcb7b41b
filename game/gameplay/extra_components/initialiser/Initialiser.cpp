/*
 * Runs the start-up modules once per process and publishes the settings and system canvas as
 * statics for them. The first instance to be created does this and is kept across scene loads; a
 * later one only applies its screen settings.
 */
#include "game/gameplay/extra_components/initialiser/Initialiser.h"

#include "engine/core/ProcessReset.h"
#include "engine/core/World.h"

namespace Korvex {

void Initialiser::OnCreate() {
    screenSettings.Initialise();
    if (IsInititalized) {
        return;
    }
    IsInititalized = true;
    ranModules_ = true;
    // The statics are filled before the modules run, because modules read them, as the floating
    // message module does with SystemCanvas.
    InitSettings = initSettings;
    SystemCanvas = systemCanvas;
    InitialiserGameObject = &Object();
    Object().GetWorld().KeepAcrossLoads(Object());
    if (initSettings) {
        initSettings->Initialise(*this);
    }
}

void Initialiser::OnFirstActive() {
    if (ranModules_) {
        IsStartInitialized = true;
    }
}

void Initialiser::OnDestroyed() {
    // Only the instance that ran the modules clears the flags, so destroying a later copy does not
    // trigger a second start-up.
    if (ranModules_) {
        IsInititalized = false;
        IsStartInitialized = false;
    }
}

bool Initialiser::IsModuleInitialised(const std::type_info& type) {
    if (!InitSettings) {
        return false;
    }
    for (const auto* list : {&InitSettings->coreModules, &InitSettings->initModules}) {
        for (const auto& module : *list) {
            const InitModule* m = module.get();
            // typeid compares the exact class, so a module derived from `type` does not match.
            // Empty list entries are skipped.
            if (m && typeid(*m) == type) {
                return true;
            }
        }
    }
    return false;
}

namespace {

// A fresh process's state, for tests (see Engine::ProcessReset).
const Engine::ProcessReset kReset("Initialiser", Engine::ProcessReset::Stage::Users, [] {
    Initialiser::IsInititalized = false;
    Initialiser::IsStartInitialized = false;
    Initialiser::InitSettings.reset();
    Initialiser::SystemCanvas.Reset();
    Initialiser::InitialiserGameObject.Reset();
});

}  // namespace

}  // namespace Korvex
