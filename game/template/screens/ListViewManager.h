#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/ui/Rectangle.h"
#include "game/template/screens/ListViewItem.h"

// A strip of learned-skill cells made from a template: the HUD's strip at the bottom of play.
class ListViewManager : public Engine::Component {
  public:
    Engine::ObjectTemplate listViewItemTemplate;
    // Where the cells go.
    Engine::Ref<Engine::Ui::Rectangle> content;
    std::vector<Engine::Ref<ListViewItem>> items;

    // How many times the skill's card was taken in this level; 0 for one never taken.
    static int PickCount(const std::string& id);

    // The old cells go, then one cell per id in order.
    void UpdateList(const std::vector<std::string>& ids);
    void AddItem(const std::string& id, int count);
};
