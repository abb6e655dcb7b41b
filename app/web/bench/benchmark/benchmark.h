#pragma once
// The part of Google Benchmark's interface the frame benchmarks use, for the WebAssembly build
// that has no Google Benchmark: each registered case runs for about a second of frames and
// prints its mean time per iteration.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace benchmark {

enum TimeUnit { kNanosecond, kMicrosecond, kMillisecond, kSecond };

class State {
  public:
    State(std::vector<int64_t> args, double seconds) : args_(std::move(args)), seconds_(seconds) {}
    int64_t range(size_t i) const { return i < args_.size() ? args_[i] : 0; }

    struct Iterator {
        State* state;
        bool operator!=(const Iterator&) const { return state->KeepRunning(); }
        void operator++() {}
        int operator*() const { return 0; }
    };
    Iterator begin() { return Iterator{this}; }
    Iterator end() { return Iterator{this}; }
    bool KeepRunning();

    std::map<std::string, double> counters;
    int64_t iterations = 0;
    double elapsed = 0;

  private:
    std::vector<int64_t> args_;
    double seconds_;
    double start_ = -1;
};

struct Case {
    std::string name;
    std::function<void(State&)> run;
    std::vector<std::vector<int64_t>> args;
    Case* ArgNames(std::vector<std::string>) { return this; }
    Case* Args(std::vector<int64_t> a) {
        args.push_back(std::move(a));
        return this;
    }
    Case* Arg(int64_t a) { return Args({a}); }
    Case* Unit(TimeUnit) { return this; }
};

Case* Register(const char* name, void (*run)(State&));

// One case with its arguments, as measured: "BM_CombatFrame/300/0".
struct Result {
    std::string name;
    double msPerIteration = 0;
    int64_t iterations = 0;
};
// Runs every registered case whose name starts with `prefix` (all when empty) for `seconds` of
// iterations each, handing each one's result to `each` as it finishes.
void RunMatching(const std::string& prefix, double seconds,
                 const std::function<void(const Result&)>& each);
void DoNotOptimize(const void*);
template <class T>
void DoNotOptimize(T& value) {
    DoNotOptimize(static_cast<const void*>(&value));
}

}  // namespace benchmark

#define LANEHOLD_BENCH_JOIN2(a, b) a##b
#define LANEHOLD_BENCH_JOIN(a, b) LANEHOLD_BENCH_JOIN2(a, b)
#define BENCHMARK(fn)                                                      \
    static ::benchmark::Case* LANEHOLD_BENCH_JOIN(bench_case_, __LINE__) = \
        ::benchmark::Register(#fn, fn)
