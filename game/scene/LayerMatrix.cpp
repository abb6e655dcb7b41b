/*
 * Switches off contacts for the layer pairs in kIgnored and leaves the setting of other pairs as
 * it finds it.
 */
#include "game/scene/LayerMatrix.h"

#include "engine/core/LayerTable.h"
#include "engine/physics/PhysicsWorld.h"

namespace Lanehold {

void LayerMatrix::Apply(Engine::PhysicsWorld& physics) {
    for (const auto& pair : kIgnored) {
        physics.SetLayerCollision(Engine::LayerTable::NameToLayer(pair[0]),
                                  Engine::LayerTable::NameToLayer(pair[1]), false);
    }
}

}  // namespace Lanehold
