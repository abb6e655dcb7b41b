#pragma once
#include <memory>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

#include "engine/media/PropertyBlock.h"
#include "engine/media/Texture.h"

namespace Engine {

// How a surface looks: a colour, an optional texture and any other named values, shared by
// every renderer that uses it. Renderers override values for themselves through their own
// property block and never change the material.
class Material {
  public:
    // Names the renderer reads. Either colour name sets the tint and either texture name the
    // image; the first of each pair found wins (a renderer's block before the material).
    static constexpr std::string_view kColor = "_Color";
    static constexpr std::string_view kBaseColor = "_BaseColor";
    static constexpr std::string_view kMainTexture = "_MainTex";
    static constexpr std::string_view kBaseMap = "_BaseMap";

    explicit Material(std::string name = "Material", glm::vec4 color = glm::vec4(1.0f));
    static std::shared_ptr<Material> Create(std::string name, glm::vec4 color = glm::vec4(1.0f),
                                            TextureRef texture = nullptr);

    const std::string& Name() const { return name_; }
    // The tint under "_Color" (or "_BaseColor"); white when neither is set.
    glm::vec4 Color() const;
    // Sets the tint under "_Color".
    void SetColor(glm::vec4 color);
    // The image under "_BaseMap" when it is a 2D texture, else under "_MainTex"; none if absent.
    TextureRef MainTexture() const;
    // Sets the image under both texture names.
    void SetMainTexture(TextureRef texture);

    PropertyBlock& Properties() { return properties_; }
    const PropertyBlock& Properties() const { return properties_; }
    glm::vec4 GetColor(std::string_view name) const;
    void SetColor(std::string_view name, glm::vec4 color) { properties_.SetColor(name, color); }
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value) { properties_.SetFloat(name, value); }
    TextureRef GetTexture(std::string_view name) const { return properties_.GetTexture(name); }
    void SetTexture(std::string_view name, TextureRef t) {
        properties_.SetTexture(name, std::move(t));
    }
    bool HasTexture(std::string_view name) const { return properties_.HasTexture(name); }

    // Drawn from both sides (flat cards, rings); otherwise a triangle seen from behind is not
    // drawn.
    bool DoubleSided() const { return doubleSided_; }
    void SetDoubleSided(bool doubleSided) { doubleSided_ = doubleSided; }
    // Drawn with its own colour, without the light (effects, glowing things).
    bool Unlit() const { return unlit_; }
    void SetUnlit(bool unlit) { unlit_ = unlit; }

    // The colour a renderer shows: its overrides first, then the material's values.
    static glm::vec4 ResolveColor(const Material* material, const PropertyBlock* overrides);
    static TextureRef ResolveTexture(const Material* material, const PropertyBlock* overrides);

  private:
    std::string name_;
    PropertyBlock properties_;
    bool doubleSided_ = false;
    bool unlit_ = false;
};

using MaterialRef = std::shared_ptr<Material>;

}  // namespace Engine
