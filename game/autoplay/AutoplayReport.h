#pragma once
#include <cstdint>
#include <string>

#include "engine/io/Json.h"

namespace Lanehold {

class Autoplayer;

// The autoplayer's report: the run's settings, every level played and where the save ended.
// The same arguments give the same report but for wall_seconds.
class AutoplayReport {
  public:
    struct Run {
        uint64_t seed = 0;
        double tapsPerSecond = 0;
        double gameSeconds = 0;
        double wallSeconds = 0;
        // The between-levels plan played too: each level also lists its purchases.
        bool meta = false;
        // How it took its cards: "heroes-first", "skills-first" or "random".
        std::string cards = "heroes-first";
    };
    static Engine::Json::Value Build(const Autoplayer& player, const Run& run);
};

}  // namespace Lanehold
