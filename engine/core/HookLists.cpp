/*
 * Keeps one list of components per hook kind, and each component stores its own index in every
 * list it is on. Removal can therefore blank a slot without searching, and compaction later closes
 * the holes and rewrites the stored indices.
 */
#include "engine/core/HookLists.h"

#include "engine/core/Component.h"

namespace Engine {

HookLists::HookLists() {
    for (auto& list : lists_) {
        list.reserve(512);
    }
}

void HookLists::Add(Component& component) {
    for (uint8_t k = 0; k < kKinds; ++k) {
        if (component.hookMask_ & Bit(static_cast<Kind>(k))) {
            component.hookPlaces_[k] = static_cast<uint32_t>(lists_[k].size());
            lists_[k].push_back(&component);
        }
    }
}

void HookLists::Remove(Component& component) {
    for (uint8_t k = 0; k < kKinds; ++k) {
        if (component.hookMask_ & Bit(static_cast<Kind>(k))) {
            // Blanked rather than erased, so a ForEach walk in progress and the other components'
            // stored places stay correct.
            lists_[k][component.hookPlaces_[k]] = nullptr;
            dirty_ = true;
        }
    }
}

// Must not run inside a ForEach walk, which keeps indexing up to the size it read at its start.
void HookLists::Compact() {
    if (!dirty_) {
        return;
    }
    for (uint8_t k = 0; k < kKinds; ++k) {
        std::vector<Component*>& list = lists_[k];
        size_t w = 0;
        for (Component* c : list) {
            if (c) {
                // For [A, null, B], B moves from place 2 to place 1 and its stored place follows,
                // so a later Remove blanks the right slot.
                c->hookPlaces_[k] = static_cast<uint32_t>(w);
                list[w++] = c;
            }
        }
        list.resize(w);
    }
    dirty_ = false;
}

}  // namespace Engine
