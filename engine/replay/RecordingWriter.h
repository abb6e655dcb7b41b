#pragma once
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/replay/RecordedInput.h"
#include "engine/replay/ReplayHeader.h"
#include "engine/replay/StateDigest.h"

namespace Engine {

// Writes a replay file as the session goes (see ReplayFormat): every frame's lines reach the
// file when the frame ends, so a crash loses at most the frame it happened in.
class RecordingWriter {
  public:
    // Creates `file` and writes the header; Failed() tells whether that worked. The file is made
    // under a unique name beside the target and renamed into place (over a regular file or
    // nothing); a device, pipe or terminal there is written directly; a link is refused.
    RecordingWriter(const std::filesystem::path& file, const ReplayHeader& header);
    ~RecordingWriter();
    RecordingWriter(const RecordingWriter&) = delete;
    RecordingWriter& operator=(const RecordingWriter&) = delete;

    void Step(int64_t frame, int64_t microseconds);
    void Input(int64_t frame, const RecordedInput& input);
    void Digest(int64_t frame, const StateDigest& digest);
    void End(int64_t frame);
    // Hands the frame's lines to the system.
    void Flush();
    // Closes the file (checked); nothing is written after.
    void Close();

    // Whether anything could not be written (the first failure is kept).
    bool Failed() const { return !error_.empty(); }
    const std::string& Error() const { return error_; }

  private:
    std::FILE* Create(const std::filesystem::path& file);
    void Line(int64_t frame, std::string_view rest);
    void Fail(std::string_view what);

    std::filesystem::path file_;
    std::FILE* out_ = nullptr;
    std::string line_;
    std::string error_;
};

}  // namespace Engine
