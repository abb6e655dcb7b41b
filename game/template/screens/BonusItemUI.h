#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/template/progression/BonusItemData.h"

// One line of a bonus list: the bonus text with an active or a locked mark in its rarity's
// colour.
class BonusItemUI : public Engine::Component {
  public:
    Engine::Ref<Engine::Ui::Label> infoText;
    Engine::Ref<Engine::Ui::Image> iconActive;
    Engine::Ref<Engine::Ui::Image> iconLock;

    void Setup(const TemplateSystems::BonusItemData& bonusItem);
};
