#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/media/Curve.h"
#include "game/gameplay/extra_components/tween/Ease.h"

namespace Korvex {

// Which behaviour a floating text style's template carries.
enum class FloatingTextKind : int32_t {
    Hit = 0,
    Follow = 1,
    Upgrades = 2,
};
std::string_view ToString(FloatingTextKind kind);

// The text label of a style: its box in canvas units and its look.
struct FloatingTextLabelData {
    glm::vec2 size{300.0f, 100.0f};
    float fontSize = 64.0f;
    glm::vec4 color{1.0f};
    bool bold = true;
};

// One authored style (content/floating_texts.json). The behaviour fields are those of its
// kind; the others keep their defaults.
struct FloatingTextStyleData {
    std::string name;
    FloatingTextKind kind = FloatingTextKind::Hit;
    FloatingTextLabelData label;
    // Hit, Follow and Upgrades.
    float time = 0.3f;
    DGTween::Ease::Type easing = DGTween::Ease::Type::SineOut;
    float scaleTime = 0.3f;
    // Hit and Follow.
    DGTween::Ease::Type scaleEasing = DGTween::Ease::Type::SineOut;
    glm::vec3 defaultScale{0.01f};
    // Hit.
    float delay = 0.2f;
    float disableDelay = 0.3f;
    float scale = 1.5f;
    // Follow and Upgrades.
    glm::vec3 offset{0.0f, 1.0f, 0.0f};
    // Upgrades.
    Engine::Curve scaleAnimationCurve = Engine::Curve::Line(0, 0, 1, 1);
    float fadeTime = 1.0f;
    DGTween::Ease::Type fadeEasing = DGTween::Ease::Type::QuadIn;
    glm::vec2 iconSize{80.0f, 80.0f};
    // The whole notice's scale in the world (a world canvas is one unit per canvas unit).
    float worldScale = 0.01f;
};

// The interface's rising texts.
struct UIFloatingTextData {
    int poolSize = 10;
    FloatingTextLabelData label;
};

// content/floating_texts.json
struct FloatingTextsDatabase {
    std::vector<FloatingTextStyleData> floatingTextCases;
    UIFloatingTextData uiFloatingText;

    const FloatingTextStyleData* Find(std::string_view name) const {
        for (const FloatingTextStyleData& s : floatingTextCases) {
            if (s.name == name) {
                return &s;
            }
        }
        return nullptr;
    }
};

}  // namespace Korvex
