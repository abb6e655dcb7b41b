/*
 * Loads the element descriptions from JSON into the element config and checks that the list covers
 * the whole enum. Entries are read one by one, duplicates are reported and dropped, and a final
 * pass names the elements that no entry described.
 */
#include "game/gameplay/data/loaders/ElementsLoader.h"

#include <map>
#include <string>

namespace Korvex {

namespace {

void ReadElements(const ContentValue& root, GameContent& content) {
    ContentObject file(root);
    auto list = file.Required("elementData");
    file.End();
    if (!list || !list->ExpectArray()) {
        return;
    }
    std::map<ElementType, std::string> seen;  // element -> path of its first entry
    for (const ContentValue& element : list->Elements()) {
        ConfigElemental::ElementData data;
        ContentObject object(element);
        const bool typed = object.ReadRequired("elementType", data.elementType);
        object.Read("elementSprite", data.elementSprite);
        object.Read("elementColor", data.elementColor);
        object.Read("description", data.description);
        object.End();
        // Without a readable type the entry would be filed under the default element. It is
        // skipped, so its element may also be reported as missing below.
        if (!typed) {
            continue;
        }
        // emplace leaves an existing key untouched, so on a duplicate `it` still holds the path of
        // the first entry for the message.
        const auto [it, added] = seen.emplace(data.elementType, element.Path());
        if (!added) {
            // The game would use the first entry and ignore this one.
            object.Member("elementType")
                ->Fault(std::string(ToString(data.elementType)) + " is already described by " +
                        it->second);
            continue;
        }
        content.configElemental.elementData.push_back(std::move(data));
    }
    if (list->Json().is_array()) {
        // The cast needs the enum to run from 0 to ElementTypeCount - 1 without gaps.
        for (int32_t i = 0; i < ElementTypeCount; ++i) {
            const auto type = static_cast<ElementType>(i);
            if (!seen.contains(type)) {
                list->Fault("no entry for element " + std::string(ToString(type)));
            }
        }
    }
}

}  // namespace

void LoadElementsContent(ContentLoad& load, GameContent& content) {
    load.ReadFile("elements.json", [&](const ContentValue& root) { ReadElements(root, content); });
}

}  // namespace Korvex
