#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>

#include "engine/core/Life.h"

namespace Engine {

// A reference kept beyond the current call. It reads as none once its object is destroyed,
// so a stale entry compares equal to nullptr instead of dangling. A Ref made by LifeRef holds
// one specific life of its target: it also reads as none once that life ends (a pooled object
// going back to its pool), so nothing of an object's last use reaches its next one.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), life_(target ? LifeOf(*target) : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other)
        : target_(other.Get()),
          life_(other.Get() ? other.Life() : nullptr),
          lifeNumber_(other.LifeNumber()) {}

    // A Ref to `target` that holds only the life going on now.
    static Ref ThisLife(T* target) {
        Ref ref(target);
        if (ref.life_) {
            ref.lifeNumber_ = ref.life_->CurrentLife();
        }
        return ref;
    }

    T* Get() const { return life_ && life_->Holds(lifeNumber_) ? target_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* other) const { return Get() == other; }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    const LifeToken& Life() const { return life_; }
    // LifeFlag::kWholeLife unless the Ref holds one specific life.
    uint32_t LifeNumber() const { return lifeNumber_; }
    void Reset() {
        target_ = nullptr;
        life_.reset();
        lifeNumber_ = LifeFlag::kWholeLife;
    }

  private:
    static LifeToken LifeOf(T& target) { return target.Life(); }
    T* target_ = nullptr;
    LifeToken life_;
    uint32_t lifeNumber_ = LifeFlag::kWholeLife;
};

// A Ref to the life of `target` going on now (see Ref).
template <class T>
Ref<T> LifeRef(T* target) {
    return Ref<T>::ThisLife(target);
}

}  // namespace Engine
