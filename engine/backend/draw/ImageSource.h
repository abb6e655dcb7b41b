#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/backend/draw/DrawList.h"

namespace Engine::Draw {

// The pictures of the asset folder by address, as a backend loads them. An address that does
// not load gives an entry without texture (drawn as a flat colour).
class ImageSource {
  public:
    struct Entry {
        TextureId texture = 0;
        int width = 0;
        int height = 0;
    };
    virtual ~ImageSource() = default;
    virtual const Entry& Get(std::string_view address) = 0;
};

// Only relative addresses that stay inside the asset folder.
bool SafeAssetAddress(std::string_view address);

// The file of a picture's address under the asset folder, when there is one to load. An address
// that climbs out is refused with a warning; a missing file is no error (drawn as a flat
// colour: the generated assets may simply not be built).
std::optional<std::filesystem::path> AssetImageFile(std::string_view address);

}  // namespace Engine::Draw
