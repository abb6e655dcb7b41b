#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

// One talent card: its kind, level, the bonus after the next purchase and that purchase's price.
class TalentCardUI : public Engine::Component {
  public:
    Engine::Ref<Engine::Ui::Label> nameText, levelText, bonusText, priceText;
    // What the bonus raises (may be absent).
    Engine::Ref<Engine::Ui::Label> effectText;
    Engine::Ref<Engine::Ui::Image> iconImage;
    Engine::Ref<Engine::Ui::Image> bgActiveImage, bgUnactiveImage;
    Engine::Ref<Engine::Ui::Button> upgradeButton;
    std::string talentType;

    // The button buys only while a next level exists and the coins reach its price.
    void Setup(const std::string& type, int32_t currentLevel,
               std::function<void(const std::string&)> onUpgrade);
};
