#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Rectangle.h"
#include "game/gameplay/ui/ItemInfo.h"
#include "game/gameplay/ui/UIItem.h"

// A row of reward cells made from a template.
class UIItemList : public Engine::Component {
  public:
    Engine::Ref<Engine::Ui::Rectangle> _container;
    Engine::ObjectTemplate _itemTemplate;
    // May be absent.
    Engine::Ref<Engine::Ui::LayoutGroup> _layoutGroup;

    const std::vector<Engine::Ref<UIItem>>& Items() const { return _items; }

    void Setup(const std::vector<ItemInfo>* items, bool needNativeSize);
    void Setup(const std::vector<ItemInfo>& items, bool needNativeSize) {
        Setup(&items, needNativeSize);
    }
    // One cell per picture, without a name or quantity.
    void Setup(const std::vector<std::string>& sprites, bool needNativeSize);
    void ClearItems();

  private:
    UIItem* AddCell();
    std::vector<Engine::Ref<UIItem>> _items;
};
