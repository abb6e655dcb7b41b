#pragma once
#include <memory>
#include <vector>

#include "engine/core/ObjectTemplate.h"
#include "game/gameplay/extra_components/initialiser/InitModule.h"

namespace Korvex {

// Makes a copy of every template as a child of the initialiser (services that are whole
// objects); an empty entry is logged as an error and skipped.
class TemplatesInitModule : public InitModule {
  public:
    TemplatesInitModule() { moduleName = "Templates"; }
    std::vector<std::shared_ptr<const Engine::ObjectTemplate>> templates;

    void CreateComponent(Initialiser& initialiser) const override;
};

}  // namespace Korvex
