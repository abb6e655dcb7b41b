#pragma once
#include <filesystem>
#include <string>

#include "engine/replay/Recording.h"
#include "engine/replay/ReplayHeader.h"

namespace Lanehold {

// The command line's side of recordings: the header a new one starts with, and the checks a
// recording passes before it is played.
class ReplayCommand {
  public:
    // The header of a recording of this run: this game's version, the seed, the content's hash,
    // the canvas size and the stored progress as the store holds it now (call after it is
    // opened). False with the reason when the content cannot be read to be hashed.
    static bool HeaderForThisRun(uint64_t seed, int width, int height, Engine::ReplayHeader& out,
                                 std::string& error);
    // Reads `file` and refuses what this game cannot play exactly: damage, another format
    // version, other content. False with the message (starting "replay: ").
    static bool Load(const std::filesystem::path& file, Engine::Recording& out, std::string& error);
    // Writes the recording's stored progress as the store's file in `dataDir`.
    static bool SeedDataDir(const Engine::Recording& recording,
                            const std::filesystem::path& dataDir, std::string& error);
};

}  // namespace Lanehold
