#include "engine/backend/web/StbImages.h"

#include <filesystem>

#define STBI_ONLY_PNG
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "engine/backend/web/GlTextures.h"
#include "engine/core/Log.h"
#include "engine/io/DataPaths.h"

namespace Engine::WebDetail {

const StbImages::Entry& StbImages::Get(std::string_view address) {
    auto it = entries_.find(std::string(address));
    if (it != entries_.end()) {
        return it->second;
    }
    Entry e;
    if (!Draw::SafeAssetAddress(address)) {
        Log::Warning("[Images] refused the address \"" + std::string(address) +
                     "\": it is not inside the asset folder");
    } else {
        const std::filesystem::path file = DataPaths::AssetDir() / std::filesystem::path(address);
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) {
            int w = 0, h = 0, channels = 0;
            if (stbi_uc* pixels = stbi_load(file.c_str(), &w, &h, &channels, 4)) {
                e.texture = textures_.Add(pixels, w, h);
                e.width = w;
                e.height = h;
                stbi_image_free(pixels);
            }
            if (!e.texture) {
                Log::Warning("[Images] cannot load " + file.string() + ": " +
                             (stbi_failure_reason() ? stbi_failure_reason() : "no texture"));
            }
        }
        // A file that is not there is drawn as a flat colour, as natively.
    }
    return entries_.emplace(std::string(address), e).first->second;
}

}  // namespace Engine::WebDetail
