/*
 * Builds texture handles; creating one reads no file, and two calls with one name give two
 * distinct objects.
 */
#include "engine/media/Texture.h"

namespace Engine {

Texture::Texture(std::string name, Kind kind, glm::vec4 fallbackColor)
    : name_(std::move(name)), kind_(kind), fallbackColor_(fallbackColor) {}

std::shared_ptr<Texture> Texture::Create(std::string name, Kind kind, glm::vec4 fallbackColor) {
    return std::make_shared<Texture>(std::move(name), kind, fallbackColor);
}

}  // namespace Engine
