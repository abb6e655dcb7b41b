#include "game/template/core/Global.h"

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
    if (instance == this) {
        instance = nullptr;
    }
}
