/*
 * Writes numbers through the engine's conversion and fills numbered placeholders in one
 * left-to-right pass, so inserted text is never itself scanned for placeholders.
 */
#include "game/gameplay/common/TextFormat.h"

#include "engine/core/CharConv.h"

#include <charconv>
#include <vector>

namespace Korvex {

namespace {
template <class T>
std::string Shortest(T value) {
    char buffer[64];
    auto [end, ec] = Engine::ToChars(buffer, buffer + sizeof(buffer), value);
    // A failed conversion gives an empty string.
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}
}  // namespace

std::string TextFormat::General(double value) {
    return Shortest(value);
}

// Kept apart from the double version: 0.1f widened to double would print as 0.10000000149011612.
std::string TextFormat::General(float value) {
    return Shortest(value);
}

std::string TextFormat::Fill(std::string_view pattern,
                             std::initializer_list<std::string_view> args) {
    const std::vector<std::string_view> values(args);
    std::string out;
    out.reserve(pattern.size());
    size_t i = 0;
    while (i < pattern.size()) {
        if (pattern[i] == '{') {
            const size_t close = pattern.find('}', i + 1);
            if (close != std::string_view::npos && close > i + 1) {
                size_t index = 0;
                const char* first = pattern.data() + i + 1;
                const char* last = pattern.data() + close;
                auto [p, ec] = Engine::FromChars(first, last, index);
                // The whole text between the braces must be an index in range: with two arguments
                // {1} is filled, while {2} and {1x} stay.
                if (ec == std::errc() && p == last && index < values.size()) {
                    out += values[index];
                    i = close + 1;
                    continue;
                }
            }
        }
        // A rejected brace is copied alone, so in "{a{0}" the inner placeholder is still filled.
        out += pattern[i];
        ++i;
    }
    return out;
}

}  // namespace Korvex
