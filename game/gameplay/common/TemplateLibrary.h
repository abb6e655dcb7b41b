#pragma once
#include <map>
#include <string>
#include <string_view>

#include "engine/core/ObjectTemplate.h"
#include "engine/core/ProcessReset.h"

namespace Korvex {

// Object templates by name, for content that names its templates (an enemy record, a weapon
// stage, a hero record). The scene registers them before a level can start. Each derived library
// (`class X : public TemplateLibrary<X>`) keeps a registry of its own.
template <class Library>
class TemplateLibrary {
  public:
    // A template of a name already known replaces it.
    static void Register(Engine::ObjectTemplate objectTemplate) {
        // The registry is empty until the first template comes: its reset is registered then.
        static const Engine::ProcessReset reset(
            "TemplateLibrary", Engine::ProcessReset::Stage::Users, [] { Clear(); });
        std::string name = objectTemplate.Name();
        templates.insert_or_assign(std::move(name), std::move(objectTemplate));
    }
    // None when no template of that name is registered.
    static const Engine::ObjectTemplate* Find(std::string_view name) {
        auto it = templates.find(name);
        return it == templates.end() ? nullptr : &it->second;
    }
    static void Clear() { templates.clear(); }

  private:
    static inline std::map<std::string, Engine::ObjectTemplate, std::less<>> templates;
};

}  // namespace Korvex
