#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Lanehold {

// The checks of the command line's values. Each reads one value and returns what is wrong with
// it (the usage error to print, exit status 2), or nothing when it is good.
class ArgumentChecks {
  public:
    // The largest side of a window or picture: far above any screen, and what the software
    // renderer can still draw in memory (32000x32000 crashes inside SDL).
    static constexpr int kLargestSide = 8192;
    // The longest headless run, in seconds of game time: a week.
    static constexpr double kLongestRun = 7 * 24 * 3600.0;

    // The most frames a run may draw: the longest run at 60 frames a second.
    static constexpr int kMostFrames = static_cast<int>(kLongestRun) * 60;

    // "WIDTHxHEIGHT", each side from 1 to kLargestSide.
    static std::optional<std::string> Size(std::string_view text, int& width, int& height);
    // A finite number of seconds from 0 to kLongestRun ("nan" and "inf" are refused).
    static std::optional<std::string> Seconds(std::string_view text, double& seconds);
    // A whole number of frames from 1 to kMostFrames.
    static std::optional<std::string> Frames(std::string_view text, int& frames);
    // Two files the run writes (or reads and writes) must not be one: `a` of option `aName`
    // and `b` of `bName` (either may be empty: nothing to compare).
    static std::optional<std::string> Apart(std::string_view aName, const std::filesystem::path& a,
                                            std::string_view bName, const std::filesystem::path& b);
    // A file or folder named after `option`: it must not be empty text.
    static std::optional<std::string> Path(std::string_view option, std::string_view text);
    // A run has one mode: `flag` is refused when another mode's flag came before it.
    static std::optional<std::string> Mode(std::string& given, std::string_view flag);
};

}  // namespace Lanehold
