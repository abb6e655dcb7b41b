#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "game/template/core/TYPELEVEL.h"

// A stat-upgrade button of the shop: one more stored level of its counter for a fixed price.
class UIShopBtn : public Engine::Component {
  public:
    UISystems::TYPELEVEL _type = UISystems::TYPELEVEL::LEVELEnergy;
    Engine::Ref<Engine::Ui::Label> _textPrice, _textLevel;
    int32_t _level = 0;
    int32_t _levelNext = 1;
    float _price = 0.0f;
    float _value = 0.0f;

    // Reads the stored level and shows the next one and the price (red when it is more than the
    // coins).
    void Setup();
    // Spends the price and stores the next level, together; nothing when the coins are short.
    void Buy();

  protected:
    void OnEnabled() override { Setup(); }

  private:
    void ShowLabels();
};
