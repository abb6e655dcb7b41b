#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/template/shop/UIShopBtn.h"

// The stat-upgrade panel the screen controller shows as its shop.
class ShopCtr : public Engine::Component {
  public:
    std::vector<Engine::Ref<UIShopBtn>> uIShopBtns;

    void Setup();

  protected:
    void OnFirstActive() override { Setup(); }
};
