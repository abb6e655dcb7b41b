#include "engine/backend/draw/ImageSource.h"

#include <filesystem>

namespace Engine::Draw {

bool SafeAssetAddress(std::string_view address) {
    const std::filesystem::path p(address);
    if (address.empty() || p.is_absolute() || p.has_root_name()) {
        return false;
    }
    for (const auto& part : p) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

}  // namespace Engine::Draw
