#include "engine/io/SceneLoader.h"

#include <map>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Engine {

namespace {
struct LoaderState {
    std::map<std::string, SceneLoader::Builder, std::less<>> builders;
    std::shared_ptr<SceneLoadOperation> pending;
    std::string active;
};
LoaderState& State() {
    static LoaderState state;
    return state;
}
}  // namespace

void SceneLoader::Register(std::string name, Builder builder) {
    State().builders[std::move(name)] = std::move(builder);
}

bool SceneLoader::Has(std::string_view name) {
    return State().builders.count(name) > 0;
}

bool SceneLoader::LoadNow(World& world, std::string_view name) {
    auto it = State().builders.find(name);
    if (it == State().builders.end()) {
        Log::Error("Scene \"" + std::string(name) + "\" is not registered");
        return false;
    }
    Builder builder = it->second;  // the builder may register scenes itself
    world.UnloadScene();
    State().active = std::string(name);
    Clock::MarkSceneLoaded();
    world.BeginBuild();
    builder(world);
    world.EndBuild();
    return true;
}

std::shared_ptr<SceneLoadOperation> SceneLoader::LoadAsync(std::string_view name) {
    auto op = std::make_shared<SceneLoadOperation>();
    op->scene = std::string(name);
    State().pending = op;
    return op;
}

const std::string& SceneLoader::ActiveScene() {
    return State().active;
}

void SceneLoader::ProcessPending(World& world) {
    std::shared_ptr<SceneLoadOperation> op = State().pending;
    if (!op) {
        return;
    }
    if (!op->allowSceneActivation) {
        op->progress = 0.9f;
        return;
    }
    State().pending.reset();
    LoadNow(world, op->scene);
    op->progress = 1.0f;
    op->isDone = true;
}

void SceneLoader::Clear() {
    State().builders.clear();
    State().pending.reset();
    State().active.clear();
}

}  // namespace Engine
