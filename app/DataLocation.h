#pragma once
#include <filesystem>
#include <string>

namespace Lanehold {

// Where the game's authored content and generated assets are: given on the command line, else
// beside the binary as installed (<prefix>/bin/lanehold finds <prefix>/share/lanehold), else the
// build tree the binary was built in. Nothing is taken from the working directory.
class DataLocation {
  public:
    struct Found {
        std::filesystem::path content;
        std::filesystem::path assets;
    };

    // `content` and `assets` are what the command line gave (empty: not given). On failure
    // `error` says what is missing and where it was looked for.
    static bool Resolve(const std::filesystem::path& content, const std::filesystem::path& assets,
                        Found& found, std::string& error);

    // A folder of generated assets the game can use: readable, with its pictures and sounds.
    static bool IsAssetFolder(const std::filesystem::path& dir, std::string& why);

    // The folder the running binary lies in (empty when the system cannot say).
    static std::filesystem::path BinaryDir();
};

}  // namespace Lanehold
