#pragma once
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/AllocCounter.h"
#include "engine/core/Component.h"
#include "engine/physics/PhysicsWorld.h"

// Counts its contacts, as a projectile or a sensor reacts to them.
struct ContactCounter : Engine::Component {
    int64_t entered = 0;
    int64_t left = 0;
    void OnTriggerEntered(Engine::Collider&) override { ++entered; }
    void OnTriggerLeft(Engine::Collider&) override { ++left; }
};

// Runs `step` (moves, then a contact pass) once per benchmark iteration over `colliders`
// colliders and reports allocations, contacts and enters per step and the time per collider.
template <class Step>
void MeasureContactSteps(benchmark::State& state, const Engine::PhysicsWorld& physics,
                         const std::vector<ContactCounter*>& counters, int colliders, Step&& step) {
    auto entered = [&] {
        int64_t sum = 0;
        for (const ContactCounter* c : counters) {
            sum += c->entered;
        }
        return sum;
    };
    const int64_t enteredBefore = entered();
    const uint64_t before = AllocCounter::Count();
    int64_t steps = 0;
    size_t contacts = 0;
    for (auto _ : state) {
        step();
        contacts += physics.ContactCount();
        ++steps;
    }
    const uint64_t allocs = AllocCounter::Count() - before;
    const double perStep = steps ? 1.0 / static_cast<double>(steps) : 0.0;
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) * perStep;
    state.counters["contacts"] = static_cast<double>(contacts) * perStep;
    state.counters["enters_per_step"] = static_cast<double>(entered() - enteredBefore) * perStep;
    state.counters["ns_per_collider"] =
        benchmark::Counter(static_cast<double>(steps) * colliders,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
