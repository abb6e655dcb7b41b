/*
 * Fills a strip with one cell per skill id. UpdateList clears the strip, then looks up each id's
 * count and lets AddItem make the cell, which also works alone and appends to what is there.
 */
#include "game/template/screens/ListViewManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/gameplay/skills/SkillManager.h"
#include "game/template/core/UIManager.h"
#include "game/template/screens/MenuGame.h"

int ListViewManager::PickCount(const std::string& id) {
    if (UISystems::UIManager* screens = UISystems::UIManager::instance.Get()) {
        // The card screen's count wins even when it is 0; the learned skill's level stands in only
        // when that screen cannot be reached.
        if (const MenuGame* cards = screens->MenuGameCtr.Get()) {
            return cards->GetSkillCardCount(id);
        }
    }
    if (!Korvex::SkillManager::IsInstanceValid()) {
        return 0;
    }
    for (const Korvex::SkillSpec& learned : Korvex::SkillManager::Instance()->GetSkills()) {
        if (learned.skillData && learned.skillData->Id == id) {
            return learned.level;
        }
    }
    return 0;
}

void ListViewManager::UpdateList(const std::vector<std::string>& ids) {
    for (const auto& item : items) {
        if (item) {
            // Destroyed at the frame's end: out of the layout at once.
            item->Object().SetActive(false);
            item->Object().GetWorld().Destroy(item->Object());
        }
    }
    items.clear();
    for (const std::string& id : ids) {
        AddItem(id, PickCount(id));
    }
}

void ListViewManager::AddItem(const std::string& id, int count) {
    // Checked per cell, so a strip that is not set up logs one warning for each id.
    if (!content || !listViewItemTemplate.Valid()) {
        Engine::Log::Warning("[List View] " + Object().Name() + " has no cell to show " + id);
        return;
    }
    Engine::SceneObject& copy =
        Object().GetWorld().Instantiate(listViewItemTemplate, &content->GetTransform());
    ListViewItem* item = copy.GetComponent<ListViewItem>();
    if (!item) {
        Engine::Log::Warning("[List View] the cell of " + Object().Name() + " is no list item");
        // The copy already sits under the content, so it has to be removed again.
        Object().GetWorld().Destroy(copy);
        return;
    }
    item->Init(id, count);
    // Kept so that the next UpdateList can find the cell and destroy it.
    items.emplace_back(item);
}
