/*
 * Holds the registered cases and times those whose full name starts with a prefix. RunMatching
 * builds a fresh State for each argument set; the benchmark's loop over it calls KeepRunning
 * before each pass, and the totals are read back afterwards.
 */
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "benchmark/benchmark.h"

namespace benchmark {

namespace {

// Built on first use, so static initialisers in other files can register; unique_ptr keeps
// Register's pointers valid as the vector grows.
std::vector<std::unique_ptr<Case>>& Cases() {
    static std::vector<std::unique_ptr<Case>> cases;
    return cases;
}

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

bool State::KeepRunning() {
    const double now = Now();
    if (start_ < 0) {
        start_ = now;
        return true;
    }
    // Counts the pass just finished; the first call only starts the clock.
    ++iterations;
    elapsed = now - start_;
    return elapsed < seconds_;
}

Case* Register(const char* name, void (*run)(State&)) {
    Cases().push_back(std::make_unique<Case>());
    Cases().back()->name = name;
    Cases().back()->run = run;
    return Cases().back().get();
}

void DoNotOptimize(const void* p) {
    asm volatile("" : : "r"(p) : "memory");
}

void RunMatching(const std::string& prefix, double seconds,
                 const std::function<void(const Result&)>& each) {
    for (const auto& c : Cases()) {
        // A case without an argument set is never run.
        for (const std::vector<int64_t>& args : c->args) {
            Result result;
            result.name = c->name;
            for (int64_t a : args) {
                result.name += "/" + std::to_string(a);
            }
            if (result.name.rfind(prefix, 0) != 0) {
                continue;
            }
            State state(args, seconds);
            c->run(state);
            result.iterations = state.iterations;
            result.msPerIteration =
                state.iterations ? state.elapsed * 1000.0 / static_cast<double>(state.iterations)
                                 : 0.0;
            each(result);
        }
    }
}

}  // namespace benchmark
