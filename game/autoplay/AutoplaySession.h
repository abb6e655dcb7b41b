#pragma once
#include <filesystem>

#include "engine/core/Ref.h"
#include "game/autoplay/AutoplayReport.h"
#include "game/autoplay/Autoplayer.h"

namespace Engine {
class World;
}

namespace Lanehold {

// One autoplayed run: the autoplayer joins the loaded game scene, and at the end its report is
// written.
class AutoplaySession {
  public:
    AutoplaySession(Engine::World& world, double tapsPerSecond, bool meta = false,
                    CardPolicy cards = CardPolicy());

    Autoplayer* Player() const { return player_.Get(); }
    // Closes the level in progress and writes the report to `file` (standard output when
    // empty). False, with the reason on standard error, when the file cannot be written.
    bool Finish(const std::filesystem::path& file, const AutoplayReport::Run& run);

  private:
    Engine::Ref<Autoplayer> player_;
};

}  // namespace Lanehold
