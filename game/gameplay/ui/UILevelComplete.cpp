#include "game/gameplay/ui/UILevelComplete.h"

void UILevelComplete::SetInfo(const std::string& info, int /*numSecond*/) {
    if (_txtChapter) {
        _txtChapter->SetText(info);
    }
    // TODO(HUD): _textClearTime shows the HUD's survival time once the HUD exists.
}

void UILevelComplete::SetupReward(int goldAmout,
                                  const std::vector<TemplateSystems::EquipmentInfData>* infDatas) {
    std::vector<ItemInfo> items;
    items.push_back(ItemInfo{"1", "Currency", static_cast<double>(goldAmout)});
    if (infDatas) {
        for (const auto& grade : *infDatas) {
            items.push_back(ItemInfo{grade.ID, "Equipment", 0.0});
        }
    }
    if (_itemList) {
        _itemList->Setup(items, false);
    }
}
