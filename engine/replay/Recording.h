#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/replay/RecordedInput.h"
#include "engine/replay/ReplayHeader.h"
#include "engine/replay/StateDigest.h"

namespace Engine {

// A replay file, read (see ReplayFormat for its layout).
class Recording {
  public:
    // Reads `file`, line by line. False with the reason (the file, the line and what is wrong)
    // when it cannot be read or is not a replay: a directory, a device or a pipe, a file larger
    // than ReplayFormat::kLargestFile, a line more than kLongestGap frames after the one before. A
    // last line without its line end (a session cut short while writing it) is left out; any other
    // damage is refused. The format version is read but not judged: the caller refuses what it
    // cannot play, with both versions in its message.
    static bool Read(const std::filesystem::path& file, Recording& out, std::string& error);
    // The same from text already in memory; `name` stands for the file in messages.
    static bool Parse(std::string_view text, std::string_view name, Recording& out,
                      std::string& error);

    ReplayHeader header;
    // By frame, in the order they arrived.
    std::map<int64_t, std::vector<RecordedInput>> inputs;
    std::map<int64_t, int64_t> stepMicroseconds;
    std::map<int64_t, StateDigest> digests;
    // The frame of the "end" line; 0 when the file was cut short.
    int64_t endFrame = 0;
    // The last frame any line names.
    int64_t lastFrame = 0;
};

}  // namespace Engine
