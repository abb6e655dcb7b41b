/*
 * Turns numbers into display text in three styles: shortest, abbreviated with a suffix, and
 * grouped by commas. The two integer styles split off the sign and work on an unsigned magnitude,
 * which Grouped then cuts into threes.
 */
#include "game/gameplay/utils/NumberText.h"

#include "engine/core/CharConv.h"
#include "engine/core/Concat.h"

#include <charconv>

namespace Korvex {

namespace {
template <class T>
std::string Shortest(T value) {
    char buffer[64];
    const auto [end, ec] = Engine::ToChars(buffer, buffer + sizeof(buffer), value);
    // The buffer isn't null-terminated, so the string is built from its two ends; a failed
    // conversion gives an empty string.
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

// The digits of a magnitude with a comma every three.
std::string Grouped(uint64_t magnitude) {
    const std::string digits = std::to_string(magnitude);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: in 1234567 that is before
        // the 2 (six left) and the 5 (three left). Testing i > 0 keeps 123 from starting with a
        // comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            out += ',';
        }
        out += digits[i];
    }
    return out;
}
}  // namespace

std::string ShortestText(float value) {
    return Shortest(value);
}

std::string ShortestText(double value) {
    return Shortest(value);
}

std::string PeopleText(int64_t value) {
    // The magnitude as unsigned, so the lowest int64 has one too.
    const uint64_t magnitude =
        value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    const std::string sign = value < 0 ? "-" : "";
    if (magnitude < 10000) {
        return sign + Grouped(magnitude);
    }
    struct Unit {
        uint64_t size;
        char suffix;
    };
    // Must stay in descending order, since the loop takes the first unit that fits.
    static constexpr Unit kUnits[] = {{1000000000000000ull, 'Q'},
                                      {1000000000000ull, 'T'},
                                      {1000000000ull, 'B'},
                                      {1000000ull, 'M'},
                                      {1000ull, 'K'}};
    for (const Unit& unit : kUnits) {
        if (magnitude < unit.size) {
            continue;
        }
        // Integer division does the cutting: 12,580 / 100 gives 125 tenths, shown as "12.5K".
        // Dividing by a tenth of the unit also avoids a multiplication that could overflow.
        const uint64_t tenths = magnitude / (unit.size / 10);
        // Grouping still matters for the largest unit, where the whole part can reach 9,223.
        std::string text = sign + Grouped(tenths / 10);
        // A zero decimal is dropped: 10,000 gives 100 tenths and reads "10K".
        if (tenths % 10 != 0) {
            text += '.';
            text += static_cast<char>('0' + tenths % 10);
        }
        return text + unit.suffix;
    }
    return sign + Grouped(magnitude);
}

std::string GroupedText(int64_t value) {
    const uint64_t magnitude =
        value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    return Engine::Concat(value < 0 ? "-" : "", Grouped(magnitude));
}

}  // namespace Korvex
