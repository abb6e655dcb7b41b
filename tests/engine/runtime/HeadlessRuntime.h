#pragma once
#include <memory>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/MainLoop.h"
#include "engine/runtime/Runtime.h"

namespace Engine::Testing {

// The engine's runtime started on the headless backend, with every engine frame system: for
// tests of the engine's own parts. No content, no store.
struct HeadlessRuntime {
    Runtime runtime{RuntimeSettings{}};
    World& world = Start(runtime);
    MainLoop& loop = runtime.Loop();
    PhysicsWorld& physics = runtime.Physics();

    static World& Start(Runtime& runtime) {
        runtime.Start(std::make_unique<HeadlessBackend>());
        return runtime.GetWorld();
    }
};

}  // namespace Engine::Testing
