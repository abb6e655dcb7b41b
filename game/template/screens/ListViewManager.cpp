#include "game/template/screens/ListViewManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/gameplay/skills/SkillManager.h"

int ListViewManager::PickCount(const std::string& id) {
    if (!Korvex::SkillManager::IsInstanceValid()) {
        return 0;
    }
    // Every pick of a card teaches its skill one level more, and the skills of a level are
    // forgotten when the next one starts: the level learned is the count of picks.
    for (const Korvex::SkillSpec& spec : Korvex::SkillManager::Instance()->GetSkills()) {
        if (spec.skillData && spec.skillData->Id == id) {
            return spec.level;
        }
    }
    return 0;
}

void ListViewManager::UpdateList(const std::vector<std::string>& ids) {
    for (const auto& item : items) {
        if (item) {
            item->Object().GetWorld().Destroy(item->Object());
        }
    }
    items.clear();
    for (const std::string& id : ids) {
        AddItem(id, PickCount(id));
    }
}

void ListViewManager::AddItem(const std::string& id, int count) {
    if (!content || !listViewItemTemplate.Valid()) {
        return;
    }
    Engine::SceneObject& copy =
        Object().GetWorld().Instantiate(listViewItemTemplate, &content->GetTransform());
    ListViewItem* item = copy.GetComponent<ListViewItem>();
    if (!item) {
        return;
    }
    item->Init(id, count);
    items.emplace_back(item);
}
