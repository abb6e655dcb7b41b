#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "engine/io/ContentReport.h"
#include "engine/runtime/Runtime.h"

namespace Engine {
class Backend;
class FrameTap;
}  // namespace Engine

namespace Lanehold {

class AutoplaySession;

// What one run of the game is: a window, headless, screenshot, replay, benchmark or test run
// differ only in these.
struct GameRunSettings {
    // The services: seed, store, canvas, log. Content and assets default to the build's own
    // folders, never to anything relative to the working directory.
    Engine::RuntimeSettings engine;
    // The scene the run opens on.
    enum class Start {
        Nothing,       // a test or benchmark that builds its own scene on the world
        LoadingScene,  // as the program starts
        GameScene,     // straight into the game scene
    };
    Start start = Start::LoadingScene;
    // The shipped content is loaded (and checked) before the world exists; off for a test that
    // builds its own records.
    bool loadContent = true;
    // The platform. Empty: the headless backend at 1/60 s a frame. A backend that cannot open
    // returns none (having said why); the run then never starts.
    std::function<std::unique_ptr<Engine::Backend>()> openBackend;
    // A recorder or a replayer, asked for once the store is open (a recording's header holds
    // the stored progress) and put on the loop before the first frame. Not owned.
    std::function<Engine::FrameTap*()> tap;
    // Called after the store opens and the content loads, before the first scene: what a test
    // stores first (the tutorial done, a returning player).
    std::function<void()> beforeScene;
    // The autoplayer plays.
    bool autoplay = false;
    double tapsPerSecond = 5.0;
    bool meta = true;
    // Nobody plays and nothing is replayed (a plain headless run): the tutorial, which waits for
    // a player's answer, is taken as done for the run, without storing it.
    bool unattended = false;

    // Every frame system of the game and no scene, no content: for a test or benchmark that
    // builds the few objects it needs on the world.
    static GameRunSettings Bare() {
        GameRunSettings settings;
        settings.start = Start::Nothing;
        settings.loadContent = false;
        return settings;
    }
};

// The one entry that assembles a run of the game on the engine's Runtime, in this order: the
// services (Engine::Runtime), the content, the backend, the world with its loop, physics and
// frame systems (the game's tween runner among them), the game's scenes, the unattended run's
// notice, the tap, the test's stores, the first scene, the autoplayer. Its destruction tears the
// whole run down and leaves the process fresh.
class GameRuntime {
  public:
    explicit GameRuntime(GameRunSettings settings = {});
    ~GameRuntime();
    GameRuntime(const GameRuntime&) = delete;
    GameRuntime& operator=(const GameRuntime&) = delete;

    // False when the content has a fault or the backend did not open: nothing else was made.
    bool Started() const { return runtime_.Started(); }
    // The content's faults (empty when it loaded, or was not loaded).
    const Engine::ContentReport& Content() const { return content_; }

    Engine::World& GetWorld() { return runtime_.GetWorld(); }
    Engine::MainLoop& Loop() { return runtime_.Loop(); }
    Engine::PhysicsWorld& Physics() { return runtime_.Physics(); }
    Engine::Backend& GetBackend() { return runtime_.GetBackend(); }
    Engine::Runtime& Services() { return runtime_; }
    // None unless the settings asked for the autoplayer.
    AutoplaySession* Autoplay() { return autoplay_.get(); }

    // Runs frames of the loop (fewer when the loop ends the run).
    void Frames(int count);
    void Seconds(double seconds);

  private:
    Engine::Runtime runtime_;
    Engine::ContentReport content_;
    std::unique_ptr<AutoplaySession> autoplay_;
};

}  // namespace Lanehold
