#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

namespace Engine {

// Finds assets by address ("icons/100001.png"), a path relative to DataPaths::AssetDir(). An
// address that climbs out of the asset folder (an absolute path, a ".." part, a link leading
// outside) is refused. What an asset becomes (a sprite, a clip) is the media layer's business.
class AssetLoader {
  public:
    // The file of an address inside the asset folder; none for an address that is refused.
    static std::optional<std::filesystem::path> Resolve(std::string_view address);
    // The pixel size of the PNG picture at `address`; none when the address is refused or the
    // file is missing, unreadable or no PNG.
    static std::optional<glm::ivec2> PictureSize(std::string_view address);
};

}  // namespace Engine
