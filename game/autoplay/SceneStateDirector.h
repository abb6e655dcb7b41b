#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace Engine {
class World;
}

namespace Lanehold {

class Autoplayer;

// Drives a screenshot run to one named screen or moment (the look book's pictures): it seeds
// the save the moment needs, lets the autoplayer play where play is needed, presses the real
// buttons for the rest, and says when the picture has settled. Only for picture runs: it
// changes the save it plays on.
class SceneStateDirector : public Engine::Component {
  public:
    struct State {
        const char* name;
        const char* what;  // one line for the look book and --help
    };
    // Every state it can reach, in the look book's order.
    static const std::vector<State>& States();
    static bool Known(std::string_view name);
    // The state names joined by ", " (for messages).
    static std::string Names();

    // Before the first scene loads: stores the progress the state starts from (the tutorial
    // done or not, coins, the chapter).
    static void PrepareSave(std::string_view name);
    // Made before the loading scene loads the game; it lives on in the game scene.
    static SceneStateDirector& Join(Engine::World& world, std::string name);

    explicit SceneStateDirector(std::string name) : name_(std::move(name)) {}

    // The moment has been reached and has settled: the picture can be taken.
    bool Done() const { return done_; }
    // Something on the way was missing (a button, a screen): said once in the log, and the
    // picture is taken as it stands.
    bool Failed() const { return failed_; }

  protected:
    void OnFirstActive() override;

  private:
    Engine::Routine Script();
    Engine::Routine Menu();
    Engine::Routine Fight(double seconds);
    // A press and release at the centre of the object, as a touch.
    // `control` is found under `screen`, and `inside` (when given) under `control`.
    Engine::Routine Press(std::string screen, std::string control, std::string inside = {});
    Engine::Routine PressObject(const Engine::SceneObject* object, std::string what);
    Engine::Routine TutorialStepShown(int id);
    void Autoplay(bool on);
    void Fail(const std::string& why);
    Engine::SceneObject* Find(const std::vector<std::string>& path) const;

    std::string name_;
    Engine::Ref<Autoplayer> player_;
    bool done_ = false;
    bool failed_ = false;
};

}  // namespace Lanehold
