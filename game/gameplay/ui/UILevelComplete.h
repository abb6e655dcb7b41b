#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "game/gameplay/ui/UIItemList.h"
#include "game/template/progression/EquipmentInfData.h"

// The component of both end screens: the chapter, the time survived and the rewards.
class UILevelComplete : public Engine::Component {
  public:
    Engine::Ref<UIItemList> _itemList;
    Engine::Ref<Engine::Ui::Label> _txtChapter;
    Engine::Ref<Engine::Ui::Label> _textClearTime;

    // The chapter caption; numSecond is not shown.
    void SetInfo(const std::string& info, int numSecond);
    // The gold first ("1", a currency), then every equipment grade won.
    void SetupReward(int goldAmout, const std::vector<TemplateSystems::EquipmentInfData>* infDatas);
};
