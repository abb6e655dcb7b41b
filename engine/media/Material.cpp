/*
 * Stores a material's look as named properties and works out which colour and texture a renderer
 * shows. The Find helpers pick between the two names of each kind within one block; the Resolve
 * functions run them on the renderer's overrides first and then on the material.
 */
#include "engine/media/Material.h"

namespace Engine {

Material::Material(std::string name, glm::vec4 color) : name_(std::move(name)) {
    properties_.SetColor(kColor, color);
}

std::shared_ptr<Material> Material::Create(std::string name, glm::vec4 color, TextureRef texture) {
    auto m = std::make_shared<Material>(std::move(name), color);
    if (texture) {
        m->SetMainTexture(std::move(texture));
    }
    return m;
}

namespace {

bool FindColor(const PropertyBlock& block, glm::vec4& out) {
    return block.GetColor(Material::kColor, out) || block.GetColor(Material::kBaseColor, out);
}

TextureRef FindTexture(const PropertyBlock& block) {
    // The order is the reverse of the colours: the base name comes first here. A base map that is
    // not 2D is passed over for the main texture.
    TextureRef base = block.GetTexture(Material::kBaseMap);
    if (base && base->Is2D()) {
        return base;
    }
    return block.GetTexture(Material::kMainTexture);
}

}  // namespace

glm::vec4 Material::Color() const {
    glm::vec4 c(1.0f);
    FindColor(properties_, c);
    return c;
}

void Material::SetColor(glm::vec4 color) {
    properties_.SetColor(kColor, color);
}

TextureRef Material::MainTexture() const {
    return FindTexture(properties_);
}

void Material::SetMainTexture(TextureRef texture) {
    // Both names are written because an old 2D base map would otherwise hide the new image. The
    // copy goes first, as the move empties `texture`.
    properties_.SetTexture(kBaseMap, texture);
    properties_.SetTexture(kMainTexture, std::move(texture));
}

glm::vec4 Material::GetColor(std::string_view name) const {
    // An unset name starts from transparent black here, not the white that Color() starts from.
    glm::vec4 c(0.0f);
    properties_.GetColor(name, c);
    return c;
}

float Material::GetFloat(std::string_view name) const {
    float f = 0;
    properties_.GetFloat(name, f);
    return f;
}

glm::vec4 Material::ResolveColor(const Material* material, const PropertyBlock* overrides) {
    glm::vec4 c(1.0f);
    // Either colour name in the overrides beats both names in the material.
    if (overrides && FindColor(*overrides, c)) {
        return c;
    }
    if (material && FindColor(material->properties_, c)) {
        return c;
    }
    return glm::vec4(1.0f);
}

TextureRef Material::ResolveTexture(const Material* material, const PropertyBlock* overrides) {
    if (overrides) {
        if (TextureRef t = FindTexture(*overrides)) {
            return t;
        }
    }
    return material ? FindTexture(material->properties_) : nullptr;
}

}  // namespace Engine
