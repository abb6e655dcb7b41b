/*
 * Turns a picture's address into a file under the asset folder: the address is tested as text
 * first, and the disk is asked only once it passes.
 */
#include "engine/backend/draw/ImageSource.h"

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/DataPaths.h"

namespace Engine::Draw {

bool SafeAssetAddress(std::string_view address) {
    const std::filesystem::path p(address);
    if (address.empty() || p.is_absolute() || p.has_root_name()) {
        return false;
    }
    // Components are compared whole, so "a/../b" is refused although it would end up inside, while
    // a name like "a..b" passes.
    for (const auto& part : p) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

std::optional<std::filesystem::path> AssetImageFile(std::string_view address) {
    if (!SafeAssetAddress(address)) {
        Log::Warning("[Images] refused the address \"" + std::string(address) +
                     "\": it is not inside the asset folder");
        return std::nullopt;
    }
    std::filesystem::path file = DataPaths::AssetDir() / std::filesystem::path(address);
    std::error_code ec;
    // With the error code a failed lookup counts as no file instead of throwing.
    if (!std::filesystem::is_regular_file(file, ec)) {
        // Said once: the backends keep what they found for each address.
        Log::Warning("[Images] no picture at " + file.string() + " (\"" + std::string(address) +
                     "\"): drawn without it");
        return std::nullopt;
    }
    return file;
}

}  // namespace Engine::Draw
