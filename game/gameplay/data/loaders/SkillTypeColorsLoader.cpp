#include "game/gameplay/data/loaders/SkillTypeColorsLoader.h"

#include <map>
#include <string>

namespace Korvex {

namespace {

// One colour for each skill type: a card of a type without one would be drawn invisible.
void ReadSkillTypeColors(const ContentValue& root, GameContent& content) {
    ContentObject file(root);
    auto list = file.Required("colorMapping");
    file.End();
    if (!list || !list->ExpectArray()) {
        return;
    }
    std::map<SkillType, std::string> seen;  // type -> path of its first entry
    for (const ContentValue& element : list->Elements()) {
        SkillTypeColorPair pair;
        ContentObject object(element);
        const bool typed = object.ReadRequired("type", pair.type);
        const bool coloured = object.ReadRequired("color", pair.color);
        object.End();
        if (!typed) {
            continue;
        }
        const auto [it, added] = seen.emplace(pair.type, element.Path());
        if (!added) {
            // The cards would use the first entry and ignore this one.
            object.Member("type")->Fault(std::string(ToString(pair.type)) +
                                         " already has its colour in " + it->second);
            continue;
        }
        if (coloured && pair.color.a <= 0.0f) {
            object.Member("color")->Fault("is fully transparent: the cards would not show");
        }
        content.skillTypeColors.colorMapping.push_back(pair);
    }
    if (list->Json().is_array()) {
        for (int32_t i = 0; i < SkillTypeCount; ++i) {
            const auto type = static_cast<SkillType>(i);
            if (!seen.contains(type)) {
                list->Fault("no colour for skill type " + std::string(ToString(type)));
            }
        }
    }
}

}  // namespace

void LoadSkillTypeColorsContent(ContentLoad& load, GameContent& content) {
    load.ReadFile("skill_type_colors.json",
                  [&](const ContentValue& root) { ReadSkillTypeColors(root, content); });
}

}  // namespace Korvex
