#pragma once
#include <string>

namespace Korvex {

class Initialiser;

// One process-wide service the initialiser creates at start-up (an authored data asset).
class InitModule {
  public:
    virtual ~InitModule() = default;
    std::string moduleName;

    // Creates the service on or under the initialiser's object.
    virtual void CreateComponent(Initialiser& initialiser) const = 0;
};

}  // namespace Korvex
