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

    // The chapter caption and the HUD's survival time as it stands now; numSecond is not shown.
    void SetInfo(const std::string& info, int numSecond);
    // The same with a clear time read earlier (a win reads it before the HUD is reset).
    void SetInfo(const std::string& info, int numSecond, const std::string& clearTime);
    // The gold first ("1", a currency), then every equipment grade won.
    void SetupReward(int goldAmout, const std::vector<TemplateSystems::EquipmentInfData>* infDatas);
    // The home button: after a win the hero the cleared chapter unlocks is shown, if any; a
    // loss advances no chapter and goes to the menu.
    void OnHomeClick();

    // The HUD's survival time, "00:00" without a HUD.
    static std::string HudSurvivalTime();
};
