#pragma once
#include <cstdint>
#include <string>

namespace Engine {

// What a replay needs to start as the recorded session started (see ReplayFormat).
struct ReplayHeader {
    int formatVersion = 0;
    std::string gameVersion;
    uint64_t seed = 0;
    std::string contentHash;
    int canvasWidth = 0;
    int canvasHeight = 0;
    std::string progress;  // compact JSON of the stored preferences
};

}  // namespace Engine
