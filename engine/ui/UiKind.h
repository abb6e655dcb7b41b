#pragma once
#include <cstdint>
#include <type_traits>

#include "engine/core/SceneObject.h"

namespace Engine::Ui {

// The kind bits the user interface's component classes carry (Component::Kinds()), so that the
// layout, hit testing, dispatch and drawing find a node's parts by a bit test instead of a cast
// by type on every walk. A class with a bit declares it as `kKind` and names itself `KindClass`;
// its subclasses inherit the bit.
namespace UiKind {
constexpr uint32_t Rectangle = 1u << 0;
constexpr uint32_t Canvas = 1u << 1;
constexpr uint32_t CanvasGroup = 1u << 2;
constexpr uint32_t LayoutGroup = 1u << 3;
constexpr uint32_t ScrollView = 1u << 4;
constexpr uint32_t Visual = 1u << 5;
constexpr uint32_t PointerHandler = 1u << 6;
}  // namespace UiKind

template <class T>
concept KindTagged = std::is_same_v<typename T::KindClass, T>;

// The first component of `o` of T's kind that is not being destroyed, as GetComponent<T> finds
// it.
template <KindTagged T>
T* Find(const SceneObject& o) {
    for (const auto& c : o.Components()) {
        if ((c->Kinds() & T::kKind) != 0 && !c->IsDestroyed()) {
            return static_cast<T*>(c.get());
        }
    }
    return nullptr;
}

// Calls f on each enabled component of `o` of T's kind that is not being destroyed, in the
// object's order. Index loop: f may add components.
template <KindTagged T, class F>
void ForEachEnabled(const SceneObject& o, F&& f) {
    const auto& components = o.Components();
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if ((c->Kinds() & T::kKind) != 0 && c->Enabled() && !c->IsDestroyed()) {
            f(*static_cast<T*>(c));
        }
    }
}

// Whether `o` has an enabled component of T's kind that is not being destroyed.
template <KindTagged T>
bool HasEnabled(const SceneObject& o) {
    for (const auto& c : o.Components()) {
        if ((c->Kinds() & T::kKind) != 0 && c->Enabled() && !c->IsDestroyed()) {
            return true;
        }
    }
    return false;
}

}  // namespace Engine::Ui
