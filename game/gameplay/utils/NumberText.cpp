#include "game/gameplay/utils/NumberText.h"

#include <charconv>

namespace Korvex {

namespace {
template <class T>
std::string Shortest(T value) {
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}
}  // namespace

std::string ShortestText(float value) {
    return Shortest(value);
}

std::string ShortestText(double value) {
    return Shortest(value);
}

}  // namespace Korvex
