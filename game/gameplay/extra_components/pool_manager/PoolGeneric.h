/*
 * Lets callers ask a pool for a component of the copy it hands out, without a GetComponent lookup
 * on each request. The base class calls the protected hooks as copies are added, replaced, dropped
 * or cleared, and each hook makes the matching change in the component lists. A request runs
 * through Pool::Request, whose two indices then pick the component from those lists. The indices
 * are the only link, so a change to the copy lists that skipped its hook would pair copies with
 * the wrong components.
 */
#pragma once
#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "game/gameplay/common/TypeName.h"
#include "game/gameplay/extra_components/pool_manager/Pool.h"

namespace Korvex {

// A pool that also hands out the component T of each copy. The component lists run parallel to
// the copy lists: a copy without a T keeps an empty entry (and its error is logged), so the
// component at a copy's index is always that copy's own.
template <class T>
class PoolGeneric : public Pool {
  public:
    explicit PoolGeneric(const PoolSettings& builder) : Pool(builder) {}

    const std::vector<Engine::Ref<T>>& PooledComponents() const { return pooledComponents; }
    const std::vector<std::vector<Engine::Ref<T>>>& MultiPooledComponents() const {
        return multiPooledComponents;
    }

    // Null has two causes: the pool handed out nothing, which leaves both indices at -1, or the
    // copy has no T. In the second case the request has still set the copy up, so it may already
    // be active.
    T* GetPooledComponent(const PooledObjectSettings& settings) {
        int listIndex = -1;
        int itemIndex = -1;
        Request(settings, -1, listIndex, itemIndex);
        return ComponentAt(listIndex, itemIndex);
    }
    T* GetPooledComponent(bool activateObject = true) {
        return GetPooledComponent(PooledObjectSettings(activateObject, false));
    }
    T* GetPooledComponent(glm::vec3 position, bool activateObject = true) {
        return GetPooledComponent(
            PooledObjectSettings(activateObject, false).SetPosition(position));
    }
    T* GetHierarchyPooledComponent(bool activateObject = true) {
        return GetPooledComponent(PooledObjectSettings(activateObject, true));
    }
    T* GetHierarchyPooledComponent(glm::vec3 position, bool activateObject = true) {
        return GetPooledComponent(PooledObjectSettings(activateObject, true).SetPosition(position));
    }

    // `amount` components, each from its own request (none where the pool had nothing).
    std::vector<T*> GetPooledComponents(int amount, bool activateObject = true) {
        std::vector<T*> result;
        // A negative amount is clamped first, since cast to size_t it would ask for a huge
        // reservation. The loop below then runs zero times and the result is empty.
        result.reserve(static_cast<size_t>(std::max(amount, 0)));
        for (int i = 0; i < amount; ++i) {
            result.push_back(GetPooledComponent(activateObject));
        }
        return result;
    }

    // Visits the components of a single-type pool whether or not their copies are active, skipping
    // empty entries. The callback must not make the pool grow, drop or clear entries, because that
    // changes the vector being walked.
    void ForEach(const std::function<void(T&)>& callback) {
        for (const Engine::Ref<T>& component : pooledComponents) {
            if (component) {
                callback(*component);
            }
        }
    }

  protected:
    void InitGenericSingleObject(Engine::SceneObject& object) override {
        const auto index = IndexOf(pooledObjects, object);
        // An index inside the component list means the copy took over an existing place, so the
        // component stored there is overwritten.
        if (index < pooledComponents.size()) {
            Engine::Log::Warning("Destroyed pool object located: " + singlePoolTemplate.Name());
            pooledComponents[index] = ComponentOf(object);
        } else {
            // The index is at least the list's size here, so this can only pad with empty entries.
            // With 2 components and a copy at index 3, one empty entry is added and the component
            // lands at 3.
            pooledComponents.resize(index);
            pooledComponents.emplace_back(ComponentOf(object));
        }
    }

    void InitGenericMultiObject(int poolIndex, Engine::SceneObject& object) override {
        if (multiPooledComponents.size() <= static_cast<size_t>(poolIndex)) {
            multiPooledComponents.resize(static_cast<size_t>(poolIndex) + 1);
        }
        auto& list = multiPooledComponents[static_cast<size_t>(poolIndex)];
        const auto index = IndexOf(multiPooledObjects[static_cast<size_t>(poolIndex)], object);
        // The max keeps the list from shrinking when a copy sits at an earlier index: with 5
        // entries and index 1 it stays at 5.
        list.resize(std::max(list.size(), index + 1));
        list[index] = ComponentOf(object);
    }

    void OnPoolCleared() override {
        pooledComponents.clear();
        multiPooledComponents.clear();
    }

    // Erasing moves later components down one place, as happened in the copy list: dropping index
    // 1 of A, B, C leaves C at 1.
    void OnPooledObjectDropped(int index) override {
        if (static_cast<size_t>(index) < pooledComponents.size()) {
            pooledComponents.erase(pooledComponents.begin() + index);
        }
    }

  private:
    // Searches from the back because a newly appended copy sits last and is found at the first
    // step. An absent object yields the list's size, which is no valid index.
    static size_t IndexOf(const std::vector<Engine::Ref<Engine::SceneObject>>& list,
                          const Engine::SceneObject& object) {
        for (size_t i = list.size(); i-- > 0;) {
            if (list[i].Get() == &object) {
                return i;
            }
        }
        return list.size();
    }

    T* ComponentOf(Engine::SceneObject& object) const {
        T* component = object.GetComponent<T>();
        if (!component) {
            Engine::Log::Error("[Pool Manager] Object \"" + object.Name() + "\" has no component " +
                               TypeName<T>() + " at pool: \"" + name + "\"");
        }
        return component;
    }

    // Signs are checked before the casts, since -1 as size_t would be a huge index. Past that
    // check a single-type pool ignores listIndex. An index beyond the component lists gives null.
    T* ComponentAt(int listIndex, int itemIndex) const {
        if (listIndex < 0 || itemIndex < 0) {
            return nullptr;
        }
        const auto item = static_cast<size_t>(itemIndex);
        if (type == PoolType::Single) {
            return item < pooledComponents.size() ? pooledComponents[item].Get() : nullptr;
        }
        const auto list = static_cast<size_t>(listIndex);
        if (list >= multiPooledComponents.size() || item >= multiPooledComponents[list].size()) {
            return nullptr;
        }
        return multiPooledComponents[list][item].Get();
    }

    std::vector<Engine::Ref<T>> pooledComponents;
    std::vector<std::vector<Engine::Ref<T>>> multiPooledComponents;
};

}  // namespace Korvex
