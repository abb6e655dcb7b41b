// The frame benchmarks in WebAssembly, under node: `node lanehold_web_bench.js [NAME]` runs the
// cases whose name starts with NAME (all when none) and prints each one's mean frame time, to
// be set beside the native lanehold_bench's.
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "benchmark/benchmark.h"

namespace benchmark {

namespace {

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

}  // namespace benchmark

int main(int argc, char** argv) {
    const std::string only = argc > 1 ? argv[1] : "";
    for (const auto& c : benchmark::Cases()) {
        for (const std::vector<int64_t>& args : c->args) {
            std::string name = c->name;
            for (int64_t a : args) {
                name += "/" + std::to_string(a);
            }
            if (name.rfind(only, 0) != 0) {
                continue;
            }
            benchmark::State state(args, 2.0);
            c->run(state);
            std::printf("%-32s %10.3f ms per iteration (%lld iterations)\n", name.c_str(),
                        state.iterations ? state.elapsed * 1000.0 / state.iterations : 0.0,
                        static_cast<long long>(state.iterations));
            std::fflush(stdout);
        }
    }
    return 0;
}
