#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/template/core/TYPELEVEL.h"

// A stat-upgrade button of the shop: one more stored level of its counter for a fixed price.
// Every level adds `_value` to what the counter raises in play (see ShopContent).
class UIShopBtn : public Engine::Component {
  public:
    UISystems::TYPELEVEL _type = UISystems::TYPELEVEL::LEVELEnergy;
    Engine::Ref<Engine::Ui::Label> _textPrice, _textLevel;
    // What the levels bought give now and what the next one gives (may be absent).
    Engine::Ref<Engine::Ui::Label> _textEffect;
    // The buy control, dimmed while the coins do not reach the price (may be absent).
    Engine::Ref<Engine::Ui::Button> _buyButton;
    int32_t _level = 0;
    int32_t _levelNext = 1;
    float _price = 0.0f;
    float _value = 0.0f;

    // Reads the stored level and shows the next one, what it gives and the price (red and
    // dimmed when it is more than the coins).
    void Setup();
    // Spends the price and stores the next level, together; with the coins short it only says
    // "Not enough coins".
    void Buy();
    bool Affordable() const;

    // An amount of `type` as a number ("+50", "+12%") and as the row says it ("+50 base HP",
    // "+12% attack").
    static std::string StatAmountText(UISystems::TYPELEVEL type, float amount);
    static std::string StatEffectText(UISystems::TYPELEVEL type, float amount);

  protected:
    // The labels follow the balance while the row is on show, whatever spent the coins.
    void OnEnabled() override;
    void OnDisabled() override;

  private:
    void ShowLabels();

    Engine::Event<>::Subscription coinsSubscription_ = 0;
};
