#pragma once
#include <filesystem>
#include <fstream>
#include <string>

#include "game/template/core/PlayerPrefsManager.h"

namespace Lanehold::Testing {

// Every id that has a tutorial step.
inline constexpr int kTutorialIds[] = {0, 3, 4, 5, 6, 7, 8, 9, 10, 11};

// A player who has been through the tutorial: no step comes up to hold play or the menus.
inline void StoreTutorialDone() {
    for (int id : kTutorialIds) {
        UISystems::PlayerPrefsManager::SaveTutorial(id);
    }
}

// The same for a run of the program: its data dir starts with the steps stored as done.
inline void WriteTutorialDone(const std::filesystem::path& dataDir) {
    std::filesystem::create_directories(dataDir);
    std::ofstream out(dataDir / "prefs.json");
    out << "{";
    const char* comma = "";
    for (int id : kTutorialIds) {
        out << comma << "\"TUTORIALKEY_" << id << "\": {\"int\": 1}";
        comma = ", ";
    }
    out << "}\n";
}

}  // namespace Lanehold::Testing
