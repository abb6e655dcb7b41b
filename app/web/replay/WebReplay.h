#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace Lanehold {

// Plays a native recording headless, as the browser's build runs it (under node and in the
// page): the same verdict a native --replay gives, and how many recorded states were compared.
class WebReplay {
  public:
    struct Result {
        // 0 played alike, 2 refused (format, content), 1 could not start, 3 diverged.
        int status = 0;
        std::string verdict;
        int64_t frames = 0;
        size_t states = 0;
    };
    static Result Play(const std::string& recordingPath, const std::string& contentDir,
                       const std::string& assetDir);
};

}  // namespace Lanehold
