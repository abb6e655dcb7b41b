#pragma once
#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/media/Texture.h"

namespace Engine {

// A picture for the user interface: a texture, or a rectangle of one. The name is the address
// it was loaded by ("icons/100001.png"); the backend draws the texture's file scaled into the
// image's rectangle, or the image's flat colour when there is no file to draw.
class Sprite {
  public:
    // A sprite showing the whole of `texture`.
    explicit Sprite(std::string name, TextureRef texture = nullptr);
    // A sprite whose texture is the asset file of the same name.
    static std::shared_ptr<Sprite> FromFile(const std::string& address);

    const std::string& Name() const { return name_; }
    const TextureRef& GetTexture() const { return texture_; }
    // The part of the texture shown, in texture pixels (x, y, width, height); all zero = whole.
    glm::vec4 Region() const { return region_; }
    void SetRegion(glm::vec4 region) { region_ = region; }
    // Pixel size when known (the loader fills it in); zero when not.
    glm::ivec2 Size() const { return size_; }
    void SetSize(glm::ivec2 size) { size_ = size; }

  private:
    std::string name_;
    TextureRef texture_;
    glm::vec4 region_{0.0f};
    glm::ivec2 size_{0};
};

using SpriteRef = std::shared_ptr<Sprite>;

}  // namespace Engine
