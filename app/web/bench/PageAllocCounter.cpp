// The game's page keeps the browser's allocator as it is: its benchmark mode counts no heap
// allocations (the node benchmark, with bench/AllocCounter.cpp, does).
#include "bench/AllocCounter.h"

uint64_t AllocCounter::Count() {
    return 0;
}
