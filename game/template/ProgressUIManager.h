#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

// A small strip of one to three nodes that light up one by one (the pages of a guide).
class ProgressUIManager : public Engine::Component {
  public:
    using Objects = std::vector<Engine::Ref<Engine::SceneObject>>;

    // One background per strip length: for one, two and three nodes.
    Objects bgNots;
    Objects progressNode1;
    Objects progressNode2;
    Objects progressNode3;
    // The nodes of the strip in use.
    Objects progressNodes;

    // Shows the background and takes the nodes of a strip of `nodeCount` (1 to 3; another count
    // keeps the strip in use), all dark, then lights the first.
    void SetupProgress(int nodeCount);
    // Lights node `index` of the strip in use, when there is one; lit nodes stay lit.
    void UpdateProgress(int index);
};
