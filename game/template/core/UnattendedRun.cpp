/*
 * Keeps one process-wide flag for a run without a player, and rewrites stored progress text so
 * that the tutorial steps count as done.
 */
#include "game/template/core/UnattendedRun.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/io/Json.h"
#include "game/template/core/PlayerPrefsManager.h"

namespace Lanehold {

namespace {

// The tutorial's step ids run below this.
constexpr int kTutorialSteps = 12;

bool active = false;

// A fresh process's state, for tests (see Engine::ProcessReset).
const Engine::ProcessReset kReset("UnattendedRun", Engine::ProcessReset::Stage::Users,
                                  [] { active = false; });

}  // namespace

void UnattendedRun::Begin() {
    // Later calls return here, so the log line is written once.
    if (active) {
        return;
    }
    active = true;
    Engine::Log::Info("nobody at the controls: the tutorial is taken as done for this run");
}

bool UnattendedRun::Active() {
    return active;
}

std::string UnattendedRun::RecordedProgress(std::string_view progress) {
    Engine::Json::Value stored;
    // Empty progress is read as an empty object, so it still gets the step entries.
    if (!Engine::Json::Parse(progress.empty() ? std::string_view("{}") : progress, stored) ||
        !stored.is_object()) {
        return std::string(progress);
    }
    for (int id = 0; id < kTutorialSteps; ++id) {
        // Sets ids 0 to 11, replacing a step's existing entry and keeping the other keys.
        stored[UISystems::PlayerPrefsManager::TutorialKey(id)] = Engine::Json::Value{{"int", 1}};
    }
    return stored.dump();
}

}  // namespace Lanehold
