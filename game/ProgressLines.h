#pragma once
#include <string_view>

namespace Lanehold {

// The game's progress traces that it writes at error level although nothing is wrong ("First",
// "Start Spawning Enemies", "HP {0} : ATK: {1}" and the like). They stay in the log as they
// are; a window run keeps them out of the terminal, where only real warnings and errors go.
// Every such line is listed here.
class ProgressLines {
  public:
    static bool Matches(std::string_view line);
};

}  // namespace Lanehold
