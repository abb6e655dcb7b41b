/*
 * Numbers the icon requests of an image with a counter component, added to its object on the first
 * request.
 */
#include "game/template/screens/IconRequestTag.h"

#include "engine/core/SceneObject.h"

uint64_t IconRequestTag::Next(Engine::SceneObject& object) {
    auto* tag = object.GetComponent<IconRequestTag>();
    if (!tag) {
        tag = &object.AddComponent<IconRequestTag>();
    }
    // The first request gets 1; each further one outdates the numbers before it.
    return ++tag->latest_;
}

bool IconRequestTag::IsLatest(const Engine::SceneObject& object, uint64_t tag) {
    const auto* request = object.GetComponent<IconRequestTag>();
    return request && request->latest_ == tag;
}
