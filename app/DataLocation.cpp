/*
 * Finds the content and asset folders by trying the installed layout beside the binary, then the
 * build tree. A folder given by the caller replaces the matching guess, each on its own. The
 * assets are then checked for their subfolders, so a failure is reported before the game starts.
 */
#include "app/DataLocation.h"

#include <unistd.h>

#include <system_error>

namespace Lanehold {

namespace fs = std::filesystem;

namespace {

bool IsReadableDir(const fs::path& dir) {
    std::error_code error;
    // Listing a folder needs read permission and opening what is in it needs execute permission,
    // so both are asked for. A failed lookup counts as not readable.
    return fs::is_directory(dir, error) && ::access(dir.c_str(), R_OK | X_OK) == 0;
}

}  // namespace

fs::path DataLocation::BinaryDir() {
    std::error_code error;
    // On Linux this link names the running executable itself, however it was started.
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : self.parent_path();
}

bool DataLocation::IsAssetFolder(const fs::path& dir, std::string& why) {
    if (!IsReadableDir(dir)) {
        why = "the asset folder " + dir.string() + " is missing or cannot be read";
        return false;
    }
    for (const char* part : {"icons", "sounds"}) {
        if (!IsReadableDir(dir / part)) {
            why = "the asset folder " + dir.string() + " has no readable " + part +
                  "/ (the pictures and sounds the build generates)";
            return false;
        }
    }
    return true;
}

bool DataLocation::Resolve(const fs::path& content, const fs::path& assets, Found& found,
                           std::string& error) {
    const fs::path bin = BinaryDir();
    // Without a known binary folder this stays empty; joining onto an empty path would search from
    // the working directory.
    const fs::path installed =
        bin.empty() ? fs::path() : (bin / LANEHOLD_DATA_FROM_BIN).lexically_normal();
    // Installed beside the binary first; then the build tree, when the binary is the one built
    // there (its assets/ folder lies beside it, its content in the source tree).
    Found guess;
    std::error_code notBuilt;
    if (!installed.empty() && IsReadableDir(installed / "content")) {
        guess = {installed / "content", installed / "assets"};
    } else if (!bin.empty() && fs::equivalent(bin, LANEHOLD_BUILD_DIR, notBuilt)) {
        guess = {LANEHOLD_CONTENT_DIR, LANEHOLD_ASSET_DIR};
    }
    found.content = content.empty() ? guess.content : content;
    found.assets = assets.empty() ? guess.assets : assets;
    if (found.content.empty() || found.assets.empty()) {
        error = "cannot find the game's data: nothing at " +
                (installed.empty() ? std::string("<prefix>/share/lanehold") : installed.string()) +
                "; give --content DIR and --assets DIR";
        return false;
    }
    std::string why;
    if (!IsAssetFolder(found.assets, why)) {
        // The hint is left out when --assets was given, since the message already names that
        // folder.
        error = why + (assets.empty() ? "; give --assets DIR" : "");
        return false;
    }
    return true;
}

}  // namespace Lanehold
