#pragma once
#include <string_view>

namespace Lanehold::PageBench {

// The page's benchmark mode (?bench=combat300): the native frame benchmark's cases run in the
// page instead of the game, each one's mean frame time written to the console, to
// Module.benchResults ({name, ms, iterations}) and on the page; Module.benchDone is set at the
// end. `which` is "combat" and the case's arguments: "combat300" runs the three hero mixes at
// 300 zombies, "combat300/1" the second alone. 0, or 2 for a name it does not know.
int Run(std::string_view which);

}  // namespace Lanehold::PageBench
