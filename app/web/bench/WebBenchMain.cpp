// The frame benchmarks in WebAssembly, under node: `node lanehold_web_bench.js [NAME]` runs the
// cases whose name starts with NAME (all when none) and prints each one's mean frame time, to
// be set beside the native lanehold_bench's.
#include <cstdio>
#include <string>

#include "benchmark/benchmark.h"

int main(int argc, char** argv) {
    benchmark::RunMatching(argc > 1 ? argv[1] : "", 2.0, [](const benchmark::Result& r) {
        std::printf("%-32s %10.3f ms per iteration (%lld iterations)\n", r.name.c_str(),
                    r.msPerIteration, static_cast<long long>(r.iterations));
        std::fflush(stdout);
    });
    return 0;
}
