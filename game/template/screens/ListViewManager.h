#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/ui/Rectangle.h"

class ListViewItem;

// A strip of learned-skill cells, rebuilt from a list of skill Ids; each cell shows how many
// times that skill's card was picked in the level.
class ListViewManager : public Engine::Component {
  public:
    // The cell every row is a copy of.
    const Engine::ObjectTemplate* listViewItemTemplate = nullptr;
    Engine::Ref<Engine::Ui::Rectangle> content;
    std::vector<Engine::Ref<ListViewItem>> items;

    void UpdateList(const std::vector<std::string>& ids);
    void AddItem(const std::string& id, int count);
};
