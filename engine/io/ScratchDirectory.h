#pragma once
#include <filesystem>
#include <string>

namespace Engine {

// A fresh directory of its own under the system's temporary folder ($TMPDIR, else /tmp),
// removed with everything in it when this goes. Runs that must not touch the player's save
// keep their data here.
class ScratchDirectory {
  public:
    // Makes the directory; on failure Path() is empty and Error() says why.
    ScratchDirectory();
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    const std::string& Error() const { return error_; }

  private:
    std::filesystem::path path_;
    std::string error_;
};

}  // namespace Engine
