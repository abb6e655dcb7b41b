#pragma once
#include <memory>
#include <string>

#include <glm/vec4.hpp>

namespace Engine {

// An image known by name: the asset address of its file ("textures/ground.png"), or a name of
// its own when it is made in code. The backend loads the file when it draws; a texture whose
// file is missing draws as its fallback colour. Handles are shared: two materials holding the
// same texture hold the same object, so textures compare by identity.
class Texture {
  public:
    enum class Kind { Flat2D, Cube };

    explicit Texture(std::string name, Kind kind = Kind::Flat2D,
                     glm::vec4 fallbackColor = glm::vec4(1.0f));

    // A new texture handle (every call makes a distinct texture).
    static std::shared_ptr<Texture> Create(std::string name, Kind kind = Kind::Flat2D,
                                           glm::vec4 fallbackColor = glm::vec4(1.0f));

    const std::string& Name() const { return name_; }
    Kind GetKind() const { return kind_; }
    bool Is2D() const { return kind_ == Kind::Flat2D; }
    glm::vec4 FallbackColor() const { return fallbackColor_; }
    void SetFallbackColor(glm::vec4 color) { fallbackColor_ = color; }

  private:
    std::string name_;
    Kind kind_;
    glm::vec4 fallbackColor_;
};

using TextureRef = std::shared_ptr<Texture>;

}  // namespace Engine
