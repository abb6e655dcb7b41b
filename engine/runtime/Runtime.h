#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/core/Log.h"

namespace Engine {

class Backend;
class FramePhases;
class MainLoop;
class PhysicsWorld;
class World;

// What a run's services start with.
struct RuntimeSettings {
    uint64_t seed = 0;
    // Empty: the engine's defaults, relative to the working directory.
    std::filesystem::path contentDir;
    std::filesystem::path assetDir;
    // The store's file; empty: the preferences live in memory and nothing is stored.
    std::filesystem::path prefsFile;
    // Whether each commit waits for the disk: not for a store in a scratch directory that goes
    // at exit.
    bool prefsFlushed = true;
    // The display the user interface lays out for; zero: the default portrait one.
    int canvasWidth = 0;
    int canvasHeight = 0;
    // Where log lines go; empty: standard error.
    Log::Sink logSink;
};

// The one owner of a run: it creates every process-wide service in one order and tears all of
// it down in the reverse order, leaving the process as fresh as it found it. The order is
// written in Runtime.cpp. Building a run is two calls: the constructor sets up the services,
// Start() the world on a backend, so that whoever assembles the run can do what needs the
// services (loading content, opening a window) in between. One Runtime at a time.
class Runtime {
  public:
    explicit Runtime(const RuntimeSettings& settings);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The world and its scheduler, the main loop on `backend`, the physics and the engine's
    // frame systems. `runners` plug the caller's own per-frame runners in after the user
    // interface's tweens and before the media systems (which draw what the runners moved).
    void Start(std::unique_ptr<Backend> backend,
               const std::function<void(FramePhases&)>& runners = {});
    bool Started() const { return world_ != nullptr; }

    // Valid once started.
    World& GetWorld() { return *world_; }
    MainLoop& Loop() { return *loop_; }
    PhysicsWorld& Physics() { return *physics_; }
    Backend& GetBackend() { return *backend_; }

    // Whether the store opened on its file (false: it fell back to memory, or none was asked).
    bool PrefsOpen() const { return prefsOpen_; }

  private:
    bool prefsOpen_ = false;
    std::unique_ptr<Backend> backend_;
    std::unique_ptr<World> world_;
    std::unique_ptr<MainLoop> loop_;
    std::unique_ptr<PhysicsWorld> physics_;
};

}  // namespace Engine
