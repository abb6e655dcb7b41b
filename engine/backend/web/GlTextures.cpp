/*
 * Uploads pixels as GL textures and hands out its own ids for them, which the map turns back into
 * GL names until the texture is removed or the owner is destroyed.
 */
#include "engine/backend/web/GlTextures.h"

#include <GLES2/gl2.h>

namespace Engine::WebDetail {

GlTextures::~GlTextures() {
    for (auto& [id, name] : textures_) {
        glDeleteTextures(1, &name);
    }
}

Draw::TextureId GlTextures::Add(const uint8_t* rgba, int width, int height) {
    if (!rgba || width < 1 || height < 1) {
        return 0;
    }
    GLuint name = 0;
    glGenTextures(1, &name);
    if (name == 0) {
        return 0;
    }
    glBindTexture(GL_TEXTURE_2D, name);
    // Rows are read without padding, width * 4 bytes each.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // Nearest, as the native renderer samples; any size (no mipmaps, clamped) for WebGL 1.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Ids count up from 1 and are not handed out again after Remove, so 0 can mean failure and a
    // stale id finds nothing instead of another texture.
    const Draw::TextureId id = next_++;
    textures_.emplace(id, name);
    return id;
}

unsigned GlTextures::Get(Draw::TextureId id) const {
    const auto it = textures_.find(id);
    return it == textures_.end() ? 0 : it->second;
}

void GlTextures::Remove(Draw::TextureId id) {
    const auto it = textures_.find(id);
    if (it != textures_.end()) {
        glDeleteTextures(1, &it->second);
        textures_.erase(it);
    }
}

}  // namespace Engine::WebDetail
