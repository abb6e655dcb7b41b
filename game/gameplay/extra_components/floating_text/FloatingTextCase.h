#pragma once
#include <memory>
#include <string>

#include "engine/core/ObjectTemplate.h"
#include "game/gameplay/extra_components/floating_text/FloatingTextBaseBehaviour.h"
#include "game/gameplay/extra_components/pool_manager/PoolGeneric.h"

namespace Korvex {

// One floating text style: its name, the template whose root carries the style's behaviour,
// and the pool of its copies (made when the controller initialises).
struct FloatingTextCase {
    std::string name;
    Engine::ObjectTemplate floatingTextBehaviour;
    std::shared_ptr<PoolGeneric<FloatingTextBaseBehaviour>> floatingTextPool;
};

}  // namespace Korvex
