#pragma once
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/GameMain.h"

namespace Lanehold {

// What the command line asked for, beside the launch options the game reads.
struct CommandLineRequest {
    LaunchOptions options;
    std::filesystem::path record;    // --record FILE
    std::filesystem::path replay;    // --replay FILE
    std::filesystem::path assetDir;  // --assets DIR
    bool watch = false;
    bool sizeGiven = false;
    bool framesGiven = false;
    bool metaGiven = false;
    bool cardsGiven = false;
    bool help = false;
    bool version = false;
    bool listSceneStates = false;  // --scene-state list
    std::string mode;              // the flag that chose the mode: one per run
};

// The program's options, in one table that both reads the arguments and writes --help. Every
// option takes its value as `--opt value` or `--opt=value`.
class CommandLine {
  public:
    // What is wrong with the value (a usage error), or nothing.
    using Apply = std::optional<std::string> (*)(CommandLineRequest&, std::string_view value);
    enum class Section { Mode, Run, Common };
    struct Option {
        std::string_view name;   // "--seconds"
        std::string_view alias;  // "-h", or empty
        std::string_view value;  // what it takes ("S", "FILE"); empty for a switch
        Section section;
        std::string_view help;  // lines after the first start with '\n'
        Apply apply;
    };
    static std::span<const Option> Options();

    // The text of --help.
    static std::string Help();

    // Reads the arguments into `out`. A usage error (status 2) comes back as its one-line
    // message; the checks between options (what goes with what) are made here too.
    static std::optional<std::string> Parse(int argc, const char* const* argv,
                                            CommandLineRequest& out);
};

}  // namespace Lanehold
