#pragma once
#include <memory>
#include <vector>

#include "game/gameplay/extra_components/initialiser/InitModule.h"

namespace Korvex {

// The authored list of start-up modules: the core ones (the tween runner) first.
struct ProjectInitSettings {
    std::vector<std::shared_ptr<const InitModule>> coreModules;
    std::vector<std::shared_ptr<const InitModule>> initModules;

    // Every core module's CreateComponent in order, then every init module's; empty entries
    // are passed over.
    void Initialise(Initialiser& initialiser) const;
};

}  // namespace Korvex
