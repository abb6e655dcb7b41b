/*
 * Gathers reset functions in one process-wide list and runs them in sorted order. Constructing a
 * ProcessReset inserts its entry at the sorted place, so running needs no sort.
 */
#include "engine/core/ProcessReset.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace Engine {

namespace {

struct Entry {
    // Only the pointer is kept, so the name must outlive the list; a string literal does.
    const char* name;
    ProcessReset::Stage stage;
    void (*reset)();
};

// Built on first use: registrations run during static initialisation, in any order.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

}  // namespace

ProcessReset::ProcessReset(const char* name, Stage stage, void (*reset)()) {
    auto& entries = Entries();
    const Entry entry{name, stage, reset};
    const auto at =
        std::upper_bound(entries.begin(), entries.end(), entry, [](const Entry& a, const Entry& b) {
            // Stage outranks name: a Users entry "A" still sorts after a Services entry "Random".
            if (a.stage != b.stage) {
                return a.stage < b.stage;
            }
            return std::strcmp(a.name, b.name) < 0;
        });
    entries.insert(at, entry);
}

void ProcessReset::RunAll() {
    for (const Entry& entry : Entries()) {
        entry.reset();
    }
}

int ProcessReset::Count() {
    return static_cast<int>(Entries().size());
}

}  // namespace Engine
