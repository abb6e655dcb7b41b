/*
 * Keeps a table of named builders and switches the world from one scene to the next, at once or
 * spread over frames. LoadAsync only stores an operation that the caller shares; ProcessPending
 * advances it call by call and ends in LoadNow, which does the rebuilding. The state sits in one
 * LoaderState with a single slot for a pending load, and nothing here takes a lock.
 */
#include "engine/io/SceneLoader.h"

#include <algorithm>
#include <map>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/World.h"

namespace Engine {

namespace {
// The load progress at which a prepared scene waits for its activation.
constexpr float kPreparedProgress = 0.9f;

struct SceneEntry {
    SceneLoader::Builder build;
    SceneLoader::Preparation prepare;
};
struct LoaderState {
    // std::less<> lets find and count take a string_view without building a string.
    std::map<std::string, SceneEntry, std::less<>> scenes;
    std::shared_ptr<SceneLoadOperation> pending;
    std::string active;
};
// Built on first use, so a Register call from another file's static initialiser already finds it
// constructed.
LoaderState& State() {
    static LoaderState state;
    return state;
}
}  // namespace

void SceneLoader::Register(std::string name, Builder builder, Preparation prepare) {
    State().scenes[std::move(name)] = SceneEntry{std::move(builder), std::move(prepare)};
}

bool SceneLoader::Has(std::string_view name) {
    return State().scenes.count(name) > 0;
}

bool SceneLoader::LoadNow(World& world, std::string_view name) {
    auto it = State().scenes.find(name);
    // Looked up before anything is unloaded: an unknown name leaves the current world as it was.
    if (it == State().scenes.end()) {
        Log::Error("Scene \"" + std::string(name) + "\" is not registered");
        return false;
    }
    Builder builder = it->second.build;  // the builder may register scenes itself
    world.UnloadScene();
    // Set before the builder runs, so ActiveScene() called from inside it gives the new name.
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
    // The slot holds one load: a second call before the switch takes the place of the first, whose
    // operation then advances no further.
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
    if (!op->prepared) {
        float done = 1.0f;
        auto it = State().scenes.find(op->scene);
        if (it != State().scenes.end() && it->second.prepare) {
            done = std::clamp(it->second.prepare(op->steps), 0.0f, 1.0f);
        }
        ++op->steps;
        // A step that returns 0.5 shows as 0.45; the last tenth is kept for the switch.
        op->progress = kPreparedProgress * done;
        if (done < 1.0f) {
            return;
        }
        op->prepared = true;
    }
    if (!op->allowSceneActivation) {
        op->progress = kPreparedProgress;
        return;
    }
    // Emptied before the build, so that a LoadAsync made by the builder stays pending; the local
    // op keeps the operation alive meanwhile.
    State().pending.reset();
    LoadNow(world, op->scene);
    op->progress = 1.0f;
    op->isDone = true;
}

void SceneLoader::Clear() {
    State().scenes.clear();
    State().pending.reset();
    State().active.clear();
}

namespace {

// A fresh process's state, for tests (see ProcessReset).
const ProcessReset kReset("SceneLoader", ProcessReset::Stage::Services,
                          [] { SceneLoader::Clear(); });

}  // namespace

}  // namespace Engine
