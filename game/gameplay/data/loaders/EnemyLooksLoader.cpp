/*
 * Loads how each enemy type looks and checks that every type has exactly one entry. An entry goes
 * through the member checks, then the duplicate check, and then into the looks database; the types
 * still absent at the end are reported against the list.
 */
#include "game/gameplay/data/loaders/EnemyLooksLoader.h"

#include <map>
#include <string>

namespace Korvex {

namespace {

using Combat::EnemyLook;
using Combat::EnemyType;
using Presence = ContentObject::Presence;

void ReadEnemyLooks(const ContentValue& root, GameContent& content) {
    ContentObject file(root);
    auto list = file.Required("looks");
    file.End();
    if (!list || !list->ExpectArray()) {
        return;
    }
    std::map<EnemyType, std::string> seen;  // type -> path of its entry
    for (const ContentValue& entry : list->Elements()) {
        EnemyLook look;
        ContentObject object(entry);
        // Only this result decides whether the entry is kept. A failed "kind" or "shape" is not
        // tested again below, so such an entry still counts as its type's look.
        const bool typed = object.ReadRequired("enemyType", look.type);
        object.ReadRequired("kind", look.kind);
        object.Read("tier", look.tier);
        object.ReadRequired("shape", look.shape);
        // A size of 5 passes and 0 does not.
        object.ReadChecked(
            "size", look.size, [](float s) { return s > 0.0f && s <= 5.0f; },
            "must lie in 0..5 with 0 left out");
        object.Read("skin", look.skin);
        object.Read("bulletTint", look.bulletTint);
        object.ReadChecked(
            "displayName", look.displayName, [](const std::string& n) { return !n.empty(); },
            "must not be empty");
        object.End();
        if (!typed) {
            continue;
        }
        // The key is the type and not the name, so two entries may share a displayName but not an
        // enemyType.
        const auto [it, added] = seen.emplace(look.type, entry.Path());
        if (!added) {
            object.Member("enemyType")
                ->Fault(std::string(Combat::ToString(look.type)) + " already has its look at " +
                        it->second);
            continue;
        }
        content.enemyLooksDatabase.looks.push_back(look);
    }
    if (list->Json().is_array()) {
        // Walks the enum by number, which needs its values to be contiguous from 0. A type whose
        // only entry had an unreadable enemyType is reported here too.
        for (int32_t i = 0; i < Combat::EnemyTypeCount; ++i) {
            const auto type = static_cast<EnemyType>(i);
            if (!seen.contains(type)) {
                list->Fault("no look for enemy type " + std::string(Combat::ToString(type)));
            }
        }
    }
}

}  // namespace

void LoadEnemyLooksContent(ContentLoad& load, GameContent& content) {
    load.ReadFile("enemy_looks.json",
                  [&](const ContentValue& root) { ReadEnemyLooks(root, content); });
}

}  // namespace Korvex
