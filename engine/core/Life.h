#pragma once
#include <cstdint>
#include <memory>

namespace Engine {

// The life of an object or component, shared with every handle, handler, tween and routine
// that must not outlive it. `alive` turns false once it is really destroyed.
//
// An object reused through a pool (SceneObject::SetPooled) also has lives within that
// existence: each return to its pool ends one (`ended` advances), so whatever was bound to an
// earlier life reads as gone although the object itself is still there. A component's flag
// reads its object's lives.
struct LifeFlag {
    // A life number that stands for the whole existence, across every pooled life.
    static constexpr uint32_t kWholeLife = UINT32_MAX;

    bool alive = true;
    uint32_t ended = 0;
    std::shared_ptr<LifeFlag> object;

    // The number of the life going on now: the lives ended so far.
    uint32_t CurrentLife() const { return object ? object->ended : ended; }
    // Whether life `life` (a number from CurrentLife(), or kWholeLife) is still going on.
    bool Holds(uint32_t life) const {
        return alive && (life == kWholeLife || CurrentLife() == life);
    }
};
using LifeToken = std::shared_ptr<LifeFlag>;

// One life held apart from any handle: the token and the number of the life it stands for.
// Empty (no token) means "bound to nothing" and always holds.
struct LifeBinding {
    LifeToken token;
    uint32_t life = LifeFlag::kWholeLife;

    // The receiver's whole existence.
    static LifeBinding Whole(LifeToken token) { return {std::move(token), LifeFlag::kWholeLife}; }
    // Only the life going on now.
    static LifeBinding Current(LifeToken token) {
        const uint32_t now = token ? token->CurrentLife() : LifeFlag::kWholeLife;
        return {std::move(token), now};
    }
    bool Bound() const { return static_cast<bool>(token); }
    bool Holds() const { return !token || token->Holds(life); }
};

}  // namespace Engine
