#pragma once

namespace Engine {
class World;
}

namespace Lanehold {

// Builds the loading scene a run starts in: the initialiser (the process-wide modules and the
// system canvas), the global services (audio, vibration, haptics) and the loading screen, which
// loads the game scene behind its progress bar. Everything here lives on across the load.
class LoadingScene {
  public:
    static constexpr const char* kName = "Loading";
    // Over the game's screens, so the loading screen covers them while it fades.
    static constexpr int kLoadingSortOrder = 100;
    static constexpr int kSystemSortOrder = 200;

    static void Build(Engine::World& world);
    // The global object with the audio manager (the shipped sound table), the vibration
    // switch and the haptics controller; a second one removes itself.
    static void BuildServices(Engine::World& world);
};

}  // namespace Lanehold
