/*
 * Stores enemy object templates under their own names; registering a name again replaces its
 * template, and an unknown name yields null.
 */
#include "game/gameplay/enemy/EnemyTemplateLibrary.h"

namespace Korvex::Combat {

void EnemyTemplateLibrary::Register(Engine::ObjectTemplate objectTemplate) {
    // Copied out before the template is moved from.
    std::string name = objectTemplate.Name();
    templates.insert_or_assign(std::move(name), std::move(objectTemplate));
}

const Engine::ObjectTemplate* EnemyTemplateLibrary::Find(std::string_view name) {
    auto it = templates.find(name);
    return it == templates.end() ? nullptr : &it->second;
}

}  // namespace Korvex::Combat
