/*
 * Answers look-ups of an element's sprite, colour and description from a map built out of the
 * authored list. All three getters go through Find, which builds the map once, on the first
 * look-up; entries added to the list after that are not found.
 */
#include "game/gameplay/data/ConfigElemental.h"

#include "engine/core/Log.h"

namespace Korvex {

namespace {
// Falls back to the number for a type without a name, so a warning still says which value was
// meant.
std::string TypeName(ElementType type) {
    const std::string_view name = ToString(type);
    return name.empty() ? std::to_string(static_cast<int32_t>(type)) : std::string(name);
}
}  // namespace

const ConfigElemental::ElementData* ConfigElemental::Find(ElementType type) const {
    if (!mapBuilt_) {
        mapBuilt_ = true;
        elementDataMap.clear();
        for (const ElementData& entry : elementData) {
            // emplace leaves an existing key alone, so the first entry listed for a type wins.
            if (!elementDataMap.emplace(entry.elementType, entry).second) {
                Engine::Log::Warning("Duplicate element type found: " +
                                     TypeName(entry.elementType));
            }
        }
    }
    const auto it = elementDataMap.find(type);
    return it == elementDataMap.end() ? nullptr : &it->second;
}

std::string ConfigElemental::GetElementSprite(ElementType type) const {
    if (const ElementData* entry = Find(type)) {
        return entry->elementSprite;
    }
    Engine::Log::Warning("No sprite found for element type: " + TypeName(type));
    return {};
}

glm::vec4 ConfigElemental::GetElementColor(ElementType type) const {
    if (const ElementData* entry = Find(type)) {
        return entry->elementColor;
    }
    Engine::Log::Warning("No color found for element type: " + TypeName(type));
    return glm::vec4{1.0f, 1.0f, 1.0f, 1.0f};
}

std::string ConfigElemental::GetElementDescription(ElementType type) const {
    const ElementData* entry = Find(type);
    return entry ? entry->description : std::string{};
}

}  // namespace Korvex
