/*
 * Turns a name such as "combat300/1" into a case prefix, links the packed content to the folder
 * compiled into the build, and has RunMatching time the matching cases for two seconds each.
 * Results reach the console and the page one by one as cases finish. The done flag is set on the
 * refused-name path too, so a page waiting on it is released.
 */
#include "app/web/PageBench.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include <emscripten/emscripten.h>

#include "benchmark/benchmark.h"

namespace Lanehold::PageBench {

namespace {

constexpr std::string_view kCombat = "combat";

}  // namespace

int Run(std::string_view which) {
    // "combat" alone is refused: its bare prefix would match every BM_CombatFrame case.
    if (which.substr(0, kCombat.size()) != kCombat || which.size() == kCombat.size()) {
        std::fprintf(stderr, "lanehold: unknown benchmark \"%.*s\" (combat300, combat1000, ...)\n",
                     static_cast<int>(which.size()), which.data());
        EM_ASM({ Module.benchDone = true; });
        return 2;
    }
    const std::string prefix = "BM_CombatFrame/" + std::string(which.substr(kCombat.size()));
    // The benchmark reads the content from the build's own folder, as natively; the page has it
    // packed at /content.
    std::error_code ec;
    const std::filesystem::path built = LANEHOLD_CONTENT_DIR;
    // With ec these calls report failure without throwing, and a link left by an earlier run
    // stays.
    std::filesystem::create_directories(built.parent_path(), ec);
    std::filesystem::create_directory_symlink("/content", built, ec);
    EM_ASM({ Module.benchResults = []; });
    int cases = 0;
    benchmark::RunMatching(prefix, 2.0, [&cases](const benchmark::Result& r) {
        ++cases;
        std::printf("%s %.3f ms/frame (%lld frames)\n", r.name.c_str(), r.msPerIteration,
                    static_cast<long long>(r.iterations));
        std::fflush(stdout);
        // The count goes over as a double, which JavaScript takes as a plain number.
        EM_ASM({ Module.benchResults.push({name : UTF8ToString($0), ms : $1, iterations : $2}); },
               r.name.c_str(), r.msPerIteration, static_cast<double>(r.iterations));
    });
    if (cases == 0) {
        std::fprintf(stderr, "lanehold: no benchmark case is named %s\n", prefix.c_str());
    }
    EM_ASM({
        Module.benchDone = true;
        if (Module.onBenchDone)
            Module.onBenchDone(Module.benchResults);
    });
    return cases > 0 ? 0 : 2;
}

}  // namespace Lanehold::PageBench
