#pragma once
#include <map>
#include <string>
#include <string_view>

#include "engine/core/ObjectTemplate.h"

namespace Korvex::Combat {

// The enemy object templates by name, as the enemy records name them (their enemyTemplate).
// The scene registers one per enemy type before a level can spawn.
class EnemyTemplateLibrary {
  public:
    // A template of a name already known replaces it.
    static void Register(Engine::ObjectTemplate objectTemplate);
    // None when no template of that name is registered.
    static const Engine::ObjectTemplate* Find(std::string_view name);
    static void Clear() { templates.clear(); }

  private:
    static inline std::map<std::string, Engine::ObjectTemplate, std::less<>> templates;
};

}  // namespace Korvex::Combat
