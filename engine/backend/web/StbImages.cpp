/*
 * Looks an image up by address and, on the first request, decodes its file and uploads it as a
 * texture.
 */
#include "engine/backend/web/StbImages.h"

#include <filesystem>

#define STBI_ONLY_PNG
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "engine/backend/web/GlTextures.h"
#include "engine/core/Log.h"

namespace Engine::WebDetail {

const StbImages::Entry& StbImages::Get(std::string_view address) {
    auto it = entries_.find(std::string(address));
    if (it != entries_.end()) {
        return it->second;
    }
    Entry e;
    if (const auto file = Draw::AssetImageFile(address)) {
        int w = 0, h = 0, channels = 0;
        // The 4 forces RGBA whatever the file holds, as GlTextures::Add expects.
        if (stbi_uc* pixels = stbi_load(file->c_str(), &w, &h, &channels, 4)) {
            e.texture = textures_.Add(pixels, w, h);
            e.width = w;
            e.height = h;
            stbi_image_free(pixels);
        }
        if (!e.texture) {
            Log::Warning("[Images] cannot load " + file->string() + ": " +
                         (stbi_failure_reason() ? stbi_failure_reason() : "no texture"));
        }
    }
    // Failures are stored too, so the file is not tried again. References into an unordered_map
    // survive its growth, so entries returned earlier stay valid.
    return entries_.emplace(std::string(address), e).first->second;
}

}  // namespace Engine::WebDetail
