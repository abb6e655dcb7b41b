/*
 * Builds sprites; the file factory uses one address as both the sprite's name and its texture's.
 */
#include "engine/media/Sprite.h"

namespace Engine {

Sprite::Sprite(std::string name, TextureRef texture)
    : name_(std::move(name)), texture_(std::move(texture)) {}

std::shared_ptr<Sprite> Sprite::FromFile(const std::string& address) {
    return std::make_shared<Sprite>(address, Texture::Create(address));
}

}  // namespace Engine
