#pragma once
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace Engine {

// The whole log of one run in a file of the data directory. Opening it moves the previous run's
// file aside ("lanehold.log" becomes "lanehold.log.1", replacing the one before), so the last
// two runs are kept. Every line is written through at once: a crash loses nothing logged. The
// log is always a new file of its own made in the directory: a link at its name is moved aside,
// never followed.
class LogFile {
  public:
    static constexpr std::string_view kFileName = "lanehold.log";
    static constexpr std::string_view kPreviousFileName = "lanehold.log.1";

    // None, with the reason, when the file cannot be made.
    static std::unique_ptr<LogFile> Open(const std::filesystem::path& directory,
                                         std::string& error);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // "[level] text" on a line of its own.
    void Write(LogLevel level, std::string_view text);
    const std::filesystem::path& Path() const { return path_; }

  private:
    LogFile(std::FILE* file, std::filesystem::path path) : file_(file), path_(std::move(path)) {}
    std::FILE* file_;
    std::filesystem::path path_;
};

}  // namespace Engine
