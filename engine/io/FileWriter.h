#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

// Whole-file writes that never leave a partial file where a whole one was expected: every
// write, the flush and the close are checked, and new content goes to a file of its own,
// created exclusively beside the target, before it takes the target's name.
class FileWriter {
  public:
    // Makes `bytes` the whole content of `file`: written to a new temporary file beside it,
    // flushed, then renamed over it. On failure `error` says what and where, the temporary file
    // is gone and `file` is as it was. A target that exists and is not a regular file (a device
    // such as /dev/null or /dev/full, a pipe) is written directly, every write checked. The file
    // keeps the permissions it had; a new one gets the usual ones under the umask.
    static bool Replace(const std::filesystem::path& file, std::string_view bytes,
                        std::string& error);

    // Writes `bytes` to a new file "<file><infix>XXXXXX" beside `file` (created exclusively: no
    // file, directory or link of an earlier run at a fixed name can stand in the way or be
    // written through) and flushes it (unless `flush` is false); its name goes to `written`. On
    // failure nothing is left.
    static bool WriteUnique(const std::filesystem::path& file, std::string_view infix,
                            std::string_view bytes, std::filesystem::path& written,
                            std::string& error, bool flush = true);

    // The folder `file` lies in ("." for a bare name), and flushing that folder's entries.
    static std::filesystem::path DirectoryOf(const std::filesystem::path& file);
    static void SyncDirectoryOf(const std::filesystem::path& file);

    // "<what> <path>: <the system's reason>" for the last failed call.
    static std::string SystemError(std::string_view what, const std::filesystem::path& path);
};

}  // namespace Engine
