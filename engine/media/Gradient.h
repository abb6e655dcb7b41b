#pragma once
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Engine {

// A colour that changes along 0..1: colour keys and alpha keys, each blended linearly between
// neighbouring keys and held flat before the first and after the last. Rings, particles and
// trails colour themselves by one.
class Gradient {
  public:
    struct ColorKey {
        float time = 0;
        glm::vec3 color{1.0f};
    };
    struct AlphaKey {
        float time = 0;
        float alpha = 1;
    };

    // White and opaque all along.
    Gradient() = default;
    // Keys may come in any order; they are kept sorted by time.
    Gradient(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas);

    static Gradient Solid(glm::vec4 color);
    static Gradient Between(glm::vec4 from, glm::vec4 to);

    glm::vec4 Evaluate(float t) const;
    const std::vector<ColorKey>& ColorKeys() const { return colors_; }
    const std::vector<AlphaKey>& AlphaKeys() const { return alphas_; }

  private:
    std::vector<ColorKey> colors_;
    std::vector<AlphaKey> alphas_;
};

}  // namespace Engine
