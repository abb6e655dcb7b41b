#pragma once
#include <cstdint>

#include "engine/core/Component.h"

// Counts its contacts, as a projectile or a sensor reacts to them.
struct ContactCounter : Engine::Component {
    int64_t entered = 0;
    int64_t left = 0;
    void OnTriggerEntered(Engine::Collider&) override { ++entered; }
    void OnTriggerLeft(Engine::Collider&) override { ++left; }
};
