// The libFuzzer driver of every target: each fuzzer links it with the name of its target.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/io/ScratchDirectory.h"
#include "tests/fuzz/FuzzTargets.h"

// tests/fuzz/FuzzTargets.h's name of this fuzzer's target, defined beside each fuzzer.
extern const char* const kLaneholdFuzzTarget;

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
    target = Korvex::Fuzz::FindTarget(kLaneholdFuzzTarget);
    if (!target || Scratch().Path().empty()) {
        std::fprintf(stderr, "fuzz: no target \"%s\" or no scratch folder (%s)\n",
                     kLaneholdFuzzTarget, Scratch().Error().c_str());
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        (void)target->entry(data, size, Scratch().Path());
    } catch (const Korvex::Fuzz::Unsound& e) {
        std::fprintf(stderr, "fuzz: %s: unsound: %s\n", kLaneholdFuzzTarget, e.what());
        std::abort();
    }
    return 0;
}
