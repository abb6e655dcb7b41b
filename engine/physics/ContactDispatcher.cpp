/*
 * Calls the enter or leave hook on one object's components in list order, skipping those inactive
 * or disabled when their turn comes. One call serves one side, so the caller makes a second with
 * the colliders swapped.
 */
#include "engine/physics/ContactDispatcher.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

namespace Engine {

namespace {
template <class F>
void ForEachActiveComponent(SceneObject& object, F&& f) {
    // A hook may add components; those wait for the next contact.
    const auto& components = object.Components();
    const size_t n = components.size();
    // The live size is checked too, in case a hook shortens the list.
    for (size_t i = 0; i < n && i < components.size(); ++i) {
        Component* c = components[i].get();
        if (c->IsActiveAndEnabled()) {
            f(*c);
        }
    }
}
}  // namespace

void ContactDispatcher::DeliverEntered(Collider& receiver, Collider& other) {
    ForEachActiveComponent(receiver.Object(), [&](Component& c) { c.OnTriggerEntered(other); });
}

void ContactDispatcher::DeliverLeft(Collider& receiver, Collider& other) {
    ForEachActiveComponent(receiver.Object(), [&](Component& c) { c.OnTriggerLeft(other); });
}

}  // namespace Engine
