// The libFuzzer driver of one target, named by LANEHOLD_FUZZ_TARGET at build time.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/io/ScratchDirectory.h"
#include "tests/fuzz/FuzzTargets.h"

namespace {

const Korvex::Fuzz::Target* target = nullptr;

const Engine::ScratchDirectory& Scratch() {
    static const Engine::ScratchDirectory scratch;
    return scratch;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Millions of inputs log their faults; only a finding is worth reading.
    Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});
    target = Korvex::Fuzz::FindTarget(LANEHOLD_FUZZ_TARGET);
    if (!target || Scratch().Path().empty()) {
        std::fprintf(stderr, "fuzz: no target \"%s\" or no scratch folder (%s)\n",
                     LANEHOLD_FUZZ_TARGET, Scratch().Error().c_str());
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        (void)target->entry(data, size, Scratch().Path());
    } catch (const Korvex::Fuzz::Unsound& e) {
        std::fprintf(stderr, "fuzz: %s: unsound: %s\n", LANEHOLD_FUZZ_TARGET, e.what());
        std::abort();
    }
    return 0;
}
