#pragma once
#include <functional>
#include <vector>

#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/ui/Rectangle.h"
#include "game/template/menu/ItemEquipmentUI.h"
#include "game/template/progression/EquipmentItemData.h"

namespace Engine {
class World;
}

// The bag list of the equipment and merge screens: one item cell per item, made from the cell
// template under the list's content, each calling back the screen that made it while it lives.
class ItemCellList {
  public:
    using Items = std::vector<TemplateSystems::EquipmentItemRef>;
    using Cells = std::vector<Engine::Ref<ItemEquipmentUI>>;
    using Shown = std::function<bool(const TemplateSystems::EquipmentItemRef&)>;

    // Takes the cells off the screen at once; their objects go at the end of the frame.
    static void Clear(Cells& cells);
    // Shows a cell for each item `shown` accepts (every item without one), in the order given:
    // the cells in `cells` are set again first, more are made from the template as needed and
    // the rest removed. Without a content or a template the list is cleared.
    static void Fill(Cells& cells, Engine::World& world, const Engine::ObjectTemplate& cell,
                     const Engine::Ref<Engine::Ui::Rectangle>& content, const Items& items,
                     const ItemEquipmentUI::OnClick& onTap, const Shown& shown = {});

    // A tap handler that reaches `owner` only while it lives.
    template <class Owner>
    static ItemEquipmentUI::OnClick Bound(
        Owner* owner, void (Owner::*handler)(const TemplateSystems::EquipmentItemRef&, bool)) {
        return [self = Engine::Ref<Owner>(owner), handler](
                   const TemplateSystems::EquipmentItemRef& tapped, bool equipped) {
            if (Owner* live = self.Get()) {
                (live->*handler)(tapped, equipped);
            }
        };
    }
};
