#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class World;

// A scene load in progress: progress rises to 0.9 while loading and waits there until
// activation is allowed; the switch then happens at the end of a frame.
struct SceneLoadOperation {
    std::string scene;
    float progress = 0.0f;
    bool allowSceneActivation = true;
    bool isDone = false;
};

// Named scenes, each built by a function, and the switch between them.
class SceneLoader {
  public:
    using Builder = std::function<void(World&)>;

    static void Register(std::string name, Builder builder);
    static bool Has(std::string_view name);
    // Unloads what is not kept and builds the scene now.
    static bool LoadNow(World& world, std::string_view name);
    // Starts loading; the switch happens in step 9 of a later frame.
    static std::shared_ptr<SceneLoadOperation> LoadAsync(std::string_view name);
    static const std::string& ActiveScene();
    // Called by the main loop in step 9.
    static void ProcessPending(World& world);
    static void Clear();
};

}  // namespace Engine
