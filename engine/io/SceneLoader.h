#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class World;

// A scene load in progress: progress rises to 0.9 while the scene prepares and waits there
// until activation is allowed; the switch then happens at the end of a frame.
struct SceneLoadOperation {
    std::string scene;
    float progress = 0.0f;
    bool allowSceneActivation = true;
    bool isDone = false;
    // Internal: preparation steps taken so far, and whether the scene is ready to activate.
    int steps = 0;
    bool prepared = false;
};

// Named scenes, each built by a function, and the switch between them.
class SceneLoader {
  public:
    using Builder = std::function<void(World&)>;
    // One step of a scene's preparation before it can be activated (reading what it needs),
    // run once a frame while its load is pending. Gets the step's index (0 first in each load)
    // and returns how far the preparation has come, 0..1; at 1 the scene is ready. A scene
    // without one is ready at its first step.
    using Preparation = std::function<float(int step)>;

    static void Register(std::string name, Builder builder, Preparation prepare = {});
    static bool Has(std::string_view name);
    // Unloads what is not kept and builds the scene now.
    static bool LoadNow(World& world, std::string_view name);
    // Starts loading; the switch happens in step 9 of a later frame.
    static std::shared_ptr<SceneLoadOperation> LoadAsync(std::string_view name);
    static const std::string& ActiveScene();
    // Called by the main loop in step 9: one preparation step of a pending load, or its switch.
    static void ProcessPending(World& world);
    static void Clear();
};

}  // namespace Engine
