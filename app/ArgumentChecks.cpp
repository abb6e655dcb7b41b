/*
 * Turns the text of one command-line value into a typed result, or into a message ready for
 * printing. Out parameters are written only after the last check has passed, so a refused value
 * leaves the caller's default as it was. Nothing is kept between calls: the one memory, which mode
 * flag came first, lives in the string the caller hands to Mode.
 */
#include "app/ArgumentChecks.h"

#include "engine/core/CharConv.h"

#include <charconv>
#include <cmath>

namespace Lanehold {

std::optional<std::string> ArgumentChecks::Size(std::string_view text, int& width, int& height) {
    const std::string usage = "--size needs WIDTHxHEIGHT, e.g. 540x960";
    const size_t x = text.find('x');
    int w = 0;
    int h = 0;
    // The search result is tested first because npos + 1 wraps to 0, and the height would then be
    // read from the whole text.
    if (x == std::string_view::npos || !Engine::ParseWhole(text.substr(0, x), w) ||
        !Engine::ParseWhole(text.substr(x + 1), h) || w < 1 || h < 1) {
        return usage;
    }
    if (w > kLargestSide || h > kLargestSide) {
        return "--size " + std::string(text) + " is too large: each side may be at most " +
               std::to_string(kLargestSide);
    }
    width = w;
    height = h;
    return std::nullopt;
}

std::optional<std::string> ArgumentChecks::Seconds(std::string_view text, double& seconds) {
    double value = 0.0;
    // A NaN compares false with both limits, so without the isfinite test it would pass as a good
    // value.
    if (!Engine::ParseWhole(text, value) || !std::isfinite(value) || value < 0.0) {
        return "--seconds needs a number of seconds";
    }
    if (value > kLongestRun) {
        return "--seconds " + std::string(text) + " is too long: a run may last at most " +
               std::to_string(static_cast<long>(kLongestRun)) + " seconds (a week)";
    }
    seconds = value;
    return std::nullopt;
}

std::optional<std::string> ArgumentChecks::Frames(std::string_view text, int& frames) {
    // Read wider than the result, so that 3000000000 reaches the limit below and its clearer
    // message. The limit is 604800 * 60 = 36288000, which fits an int, so the later cast loses
    // nothing.
    long long value = 0;
    if (!Engine::ParseWhole(text, value) || value < 1) {
        return "--frames needs a whole number of frames from 1, not \"" + std::string(text) + "\"";
    }
    if (value > kMostFrames) {
        return "--frames " + std::string(text) + " is too many: a run may draw at most " +
               std::to_string(kMostFrames) + " frames (a week at 60 a second)";
    }
    frames = static_cast<int>(value);
    return std::nullopt;
}

std::optional<std::string> ArgumentChecks::Apart(std::string_view aName,
                                                 const std::filesystem::path& a,
                                                 std::string_view bName,
                                                 const std::filesystem::path& b) {
    if (a.empty() || b.empty()) {
        return std::nullopt;
    }
    std::error_code ec;
    // The same file under two names (a link, "./x" and "x") is one file.
    bool same = std::filesystem::equivalent(a, b, ec);
    // equivalent reports an error when the files do not exist, as with output still to be written.
    // The resolved names are compared instead, and a name that cannot be resolved counts as
    // different.
    if (ec) {
        std::error_code ca, cb;
        same =
            std::filesystem::weakly_canonical(a, ca) == std::filesystem::weakly_canonical(b, cb) &&
            !ca && !cb;
    }
    // Two writers on one device or pipe lose nothing of a file.
    if (!same || (std::filesystem::exists(a, ec) && !std::filesystem::is_regular_file(a, ec))) {
        return std::nullopt;
    }
    return std::string(aName) + " " + a.string() + " is " + std::string(bName) + " (" + b.string() +
           "): one would be lost under the other";
}

std::optional<std::string> ArgumentChecks::Path(std::string_view option, std::string_view text) {
    if (text.empty()) {
        return std::string(option) + " needs a name, not empty text";
    }
    return std::nullopt;
}

std::optional<std::string> ArgumentChecks::Mode(std::string& given, std::string_view flag) {
    // Repeating the same flag is accepted; only a different one conflicts.
    if (!given.empty() && given != flag) {
        return "one mode per run: " + given + " and " + std::string(flag) +
               " cannot be given together";
    }
    given = std::string(flag);
    return std::nullopt;
}

}  // namespace Lanehold
