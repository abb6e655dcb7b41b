#include "game/template/screens/ListViewManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/template/core/UIManager.h"
#include "game/template/screens/ListViewItem.h"
#include "game/template/screens/MenuGame.h"

void ListViewManager::UpdateList(const std::vector<std::string>& ids) {
    for (const auto& item : items) {
        if (item) {
            // Destroyed at the frame's end: out of the layout at once.
            item->Object().SetActive(false);
            Object().GetWorld().Destroy(item->Object());
        }
    }
    items.clear();
    const MenuGame* cards = nullptr;
    if (UISystems::UIManager* screens = UISystems::UIManager::Instance()) {
        cards = screens->MenuGameCtr.Get();
    }
    for (const std::string& id : ids) {
        AddItem(id, cards ? cards->GetSkillCardCount(id) : 0);
    }
}

void ListViewManager::AddItem(const std::string& id, int count) {
    if (!listViewItemTemplate || !listViewItemTemplate->Valid() || !content) {
        Engine::Log::Warning("[List View] " + Object().Name() + " has no cell to show " + id);
        return;
    }
    Engine::SceneObject& row =
        Object().GetWorld().Instantiate(*listViewItemTemplate, &content->GetTransform());
    ListViewItem* item = row.GetComponent<ListViewItem>();
    if (!item) {
        Engine::Log::Warning("[List View] the cell of " + Object().Name() + " is no list item");
        Object().GetWorld().Destroy(row);
        return;
    }
    item->Init(id, count);
    items.emplace_back(item);
}
