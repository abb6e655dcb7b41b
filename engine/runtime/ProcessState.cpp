/*
 * Forwards the reset of process-wide state to the registry of resets.
 */
#include "engine/runtime/ProcessState.h"

#include "engine/core/ProcessReset.h"

namespace Engine {

void ResetProcessState() {
    ProcessReset::RunAll();
}

}  // namespace Engine
