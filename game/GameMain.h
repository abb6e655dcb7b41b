#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Lanehold {

// What the command line asks of one run of the game.
struct LaunchOptions {
    enum class Mode { Window, Headless, Screenshot, CheckContent };
    Mode mode = Mode::Window;
    double seconds = 10.0;  // headless
    uint64_t seed = 0;
    bool seedGiven = false;
    std::filesystem::path dataDir;     // empty: the user's data directory
    std::filesystem::path contentDir;  // empty: the built-in content directory
    std::filesystem::path screenshot;
    std::filesystem::path windowScreenshot;  // window mode: its picture after `frames` frames
    int frames = 1;
    int width = 540;
    int height = 960;
    std::filesystem::path font;
    // The autoplayer plays (headless: and reports to `report`, standard output when empty).
    bool autoplay = false;
    double tapsPerSecond = 5.0;
    // Between levels it equips, merges and buys too (--meta on|off).
    bool meta = true;
    std::filesystem::path report;
    // --scene-state: the screen or moment a screenshot run is driven to (empty: none).
    std::string sceneState;
};

// Registers the game's scenes with the engine's scene loader.
void RegisterScenes();
// The scene a run of the program starts in: the loading scene, which loads FirstScene().
const char* StartUpScene();
// The game scene, where play begins (tests and benchmarks may start in it directly).
const char* FirstScene();
// Every per-frame system of the game is installed by GameRuntime, the same for every run
// (window, headless, screenshot, tests, benchmarks).

}  // namespace Lanehold
