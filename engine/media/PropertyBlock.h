#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/media/Texture.h"

namespace Engine {

// Named colours, floats and textures. A material holds its defaults in one; a renderer holds
// another that overrides the material's values for that renderer alone, so many renderers can
// share one material and still differ (a ring's colour, a chapter's ground texture).
class PropertyBlock {
  public:
    void SetColor(std::string_view name, glm::vec4 color);
    void SetFloat(std::string_view name, float value);
    void SetTexture(std::string_view name, TextureRef texture);

    // Each returns whether the block holds a value of that kind under the name.
    bool GetColor(std::string_view name, glm::vec4& out) const;
    bool GetFloat(std::string_view name, float& out) const;
    // None when the block holds no texture under the name.
    TextureRef GetTexture(std::string_view name) const;
    bool HasColor(std::string_view name) const;
    bool HasFloat(std::string_view name) const;
    bool HasTexture(std::string_view name) const;

    void Remove(std::string_view name);
    void Clear() { entries_.clear(); }
    bool IsEmpty() const { return entries_.empty(); }
    size_t Size() const { return entries_.size(); }

  private:
    enum class Kind { Color, Float, Texture };
    struct Entry {
        std::string name;
        Kind kind = Kind::Float;
        glm::vec4 color{0.0f};
        float number = 0;
        TextureRef texture;
    };
    Entry& Slot(std::string_view name, Kind kind);
    const Entry* Find(std::string_view name, Kind kind) const;

    std::vector<Entry> entries_;
};

}  // namespace Engine
