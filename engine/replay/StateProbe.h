#pragma once
#include <functional>

#include "engine/replay/StateDigest.h"

namespace Engine {

// Fills a digest with the game's state as it stands (the game says what counts).
using StateProbe = std::function<void(StateDigest&)>;

}  // namespace Engine
