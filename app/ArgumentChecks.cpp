#include "app/ArgumentChecks.h"

#include "engine/core/CharConv.h"

#include <charconv>
#include <cmath>

namespace Lanehold {

namespace {

template <class T>
bool ParseNumber(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = Engine::FromChars(text.data(), end, out);
    return ec == std::errc() && p == end;
}

}  // namespace

std::optional<std::string> ArgumentChecks::Size(std::string_view text, int& width, int& height) {
    const std::string usage = "--size needs WIDTHxHEIGHT, e.g. 540x960";
    const size_t x = text.find('x');
    int w = 0;
    int h = 0;
    if (x == std::string_view::npos || !ParseNumber(text.substr(0, x), w) ||
        !ParseNumber(text.substr(x + 1), h) || w < 1 || h < 1) {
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
    if (!ParseNumber(text, value) || !std::isfinite(value) || value < 0.0) {
        return "--seconds needs a number of seconds";
    }
    if (value > kLongestRun) {
        return "--seconds " + std::string(text) + " is too long: a run may last at most " +
               std::to_string(static_cast<long>(kLongestRun)) + " seconds (a week)";
    }
    seconds = value;
    return std::nullopt;
}

std::optional<std::string> ArgumentChecks::Path(std::string_view option, std::string_view text) {
    if (text.empty()) {
        return std::string(option) + " needs a name, not empty text";
    }
    return std::nullopt;
}

std::optional<std::string> ArgumentChecks::Mode(std::string& given, std::string_view flag) {
    if (!given.empty() && given != flag) {
        return "one mode per run: " + given + " and " + std::string(flag) +
               " cannot be given together";
    }
    given = std::string(flag);
    return std::nullopt;
}

}  // namespace Lanehold
