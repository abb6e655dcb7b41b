#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/gameplay/common/TypeName.h"

// A pool of components keyed by template name: one first-in-first-out queue of returned copies
// per template. Each return ends one life of the copy (SceneObject::SetPooled), so what was bound
// to its last use does not reach its next. A copy is named "<template>(Clone)", and its key is its
// name cut before the last
// "(Clone)", so every copy of a template lands in that template's queue.
template <class T>
class ObjectPool {
  public:
    explicit ObjectPool(Engine::Transform* parent)
        : parentTransform(parent ? &parent->Object() : nullptr) {}

    // The key of a template or copy name: cut before the last "(Clone)".
    static std::string_view KeyOf(std::string_view name) {
        const size_t cut = name.rfind("(Clone)");
        return cut == std::string_view::npos ? name : name.substr(0, cut);
    }

    // A returned copy placed at `position` / `rotation` and activated, or a new copy made
    // there under the pool's parent. Its local scale is one either way. None when the template
    // holds no T.
    T* GetObject(const Engine::ObjectTemplate& objectTemplate, glm::vec3 position,
                 glm::quat rotation) {
        T* obj = TakeReturned(KeyOf(objectTemplate.Name()));
        if (obj) {
            obj->GetTransform().SetPosition(position);
            obj->GetTransform().SetRotation(rotation);
            obj->Object().SetActive(true);
        } else {
            obj = ComponentOf(
                Engine::World::Current().Instantiate(objectTemplate, position, rotation, Parent()));
        }
        if (obj) {
            obj->GetTransform().SetLocalScale(glm::vec3(1.0f));
        }
        return obj;
    }

    // The same without placement.
    T* GetObject(const Engine::ObjectTemplate& objectTemplate) {
        T* obj = TakeReturned(KeyOf(objectTemplate.Name()));
        if (obj) {
            obj->Object().SetActive(true);
        } else {
            obj = ComponentOf(Engine::World::Current().Instantiate(objectTemplate, Parent()));
        }
        if (obj) {
            obj->GetTransform().SetLocalScale(glm::vec3(1.0f));
        }
        return obj;
    }

    // Deactivates the copy, parents it under the pool's parent and queues it under its key.
    void ReturnObject(T& obj) {
        obj.Object().SetActive(false);
        obj.GetTransform().SetParent(Parent());
        const std::string_view key = KeyOf(obj.Object().Name());
        auto it = poolDictionary.find(key);
        if (it == poolDictionary.end()) {
            it = poolDictionary.emplace(std::string(key), Queue{}).first;
        }
        it->second.Enqueue(Engine::Ref<T>(&obj));
    }

    // Returned copies waiting under `key` (destroyed ones included until they are met).
    size_t QueuedCount(std::string_view key) const {
        auto it = poolDictionary.find(key);
        return it == poolDictionary.end() ? 0 : it->second.Count();
    }

  private:
    // A ring buffer: reusing its slots keeps a warm pool off the heap (a deque would allocate
    // as it cycles through its blocks).
    class Queue {
      public:
        void Enqueue(Engine::Ref<T> item) {
            if (count_ == slots_.size()) {
                Grow();
            }
            slots_[(head_ + count_) % slots_.size()] = std::move(item);
            ++count_;
        }
        bool TryDequeue(Engine::Ref<T>& out) {
            if (count_ == 0) {
                return false;
            }
            out = std::move(slots_[head_]);
            slots_[head_].Reset();
            head_ = (head_ + 1) % slots_.size();
            --count_;
            return true;
        }
        size_t Count() const { return count_; }

      private:
        void Grow() {
            std::vector<Engine::Ref<T>> bigger(slots_.empty() ? 8 : slots_.size() * 2);
            for (size_t i = 0; i < count_; ++i) {
                bigger[i] = std::move(slots_[(head_ + i) % slots_.size()]);
            }
            slots_ = std::move(bigger);
            head_ = 0;
        }
        std::vector<Engine::Ref<T>> slots_;
        size_t head_ = 0;
        size_t count_ = 0;
    };

    Engine::Transform* Parent() const {
        return parentTransform ? &parentTransform->GetTransform() : nullptr;
    }

    // The oldest returned copy that still exists and has not been handed out again (a copy
    // returned twice sits in the queue twice).
    T* TakeReturned(std::string_view key) {
        auto it = poolDictionary.find(key);
        if (it == poolDictionary.end()) {
            return nullptr;
        }
        Engine::Ref<T> item;
        while (it->second.TryDequeue(item)) {
            if (item && !item->Object().IsDestroyed() && !item->Object().ActiveSelf()) {
                return item.Get();
            }
        }
        return nullptr;
    }

    // A new copy: from here on each return ends one of its lives.
    static T* ComponentOf(Engine::SceneObject& copy) {
        copy.SetPooled(true);
        T* component = copy.GetComponent<T>();
        if (!component) {
            Engine::Log::Error("[ObjectPool] \"" + copy.Name() + "\" has no component " +
                               Korvex::TypeName<T>());
            // It could never be returned, so it must not stay behind.
            copy.GetWorld().Destroy(copy);
        }
        return component;
    }

    std::map<std::string, Queue, std::less<>> poolDictionary;
    Engine::Ref<Engine::SceneObject> parentTransform;
};
