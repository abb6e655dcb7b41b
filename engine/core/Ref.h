#pragma once
#include <cstddef>
#include <memory>
#include <type_traits>

namespace Engine {

// Shared by an object or component and every Ref to it; false once it is really destroyed.
struct LifeFlag {
    bool alive = true;
};
using LifeToken = std::shared_ptr<LifeFlag>;

// A reference kept beyond the current call. It reads as none once its object is destroyed,
// so a stale entry compares equal to nullptr instead of dangling.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), life_(target ? LifeOf(*target) : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : target_(other.Get()), life_(other.Get() ? other.Life() : nullptr) {}

    T* Get() const { return life_ && life_->alive ? target_ : nullptr; }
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
    void Reset() {
        target_ = nullptr;
        life_.reset();
    }

  private:
    static LifeToken LifeOf(T& target) { return target.Life(); }
    T* target_ = nullptr;
    LifeToken life_;
};

}  // namespace Engine
