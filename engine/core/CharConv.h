#pragma once
#include <charconv>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace Engine {

// std::to_chars and std::from_chars for every number the game reads and writes. Integers go to
// the standard ones; floating point too where the standard library has them, else (the browser
// build's library) to our own, which give the same text: the shortest that reads back as the
// same value, fixed or scientific as printf would write it, fixed on a tie.
namespace CharConvDetail {
std::to_chars_result ShortestToChars(char* first, char* last, double value, bool single);
std::from_chars_result ParseFloating(const char* first, const char* last, double& value,
                                     bool single);
}  // namespace CharConvDetail

template <class T>
std::to_chars_result ToChars(char* first, char* last, T value) {
#if defined(__cpp_lib_to_chars)
    return std::to_chars(first, last, value);
#else
    if constexpr (std::is_floating_point_v<T>) {
        return CharConvDetail::ShortestToChars(first, last, static_cast<double>(value),
                                               std::is_same_v<T, float>);
    } else {
        return std::to_chars(first, last, value);
    }
#endif
}

template <class T>
std::from_chars_result FromChars(const char* first, const char* last, T& value) {
#if defined(__cpp_lib_to_chars)
    return std::from_chars(first, last, value);
#else
    if constexpr (std::is_floating_point_v<T>) {
        double parsed = 0;
        const std::from_chars_result result =
            CharConvDetail::ParseFloating(first, last, parsed, std::is_same_v<T, float>);
        if (result.ec == std::errc()) {
            value = static_cast<T>(parsed);
        }
        return result;
    } else {
        return std::from_chars(first, last, value);
    }
#endif
}

template <class T>
std::from_chars_result FromChars(const char* first, const char* last, T& value, int base) {
    return std::from_chars(first, last, value, base);
}

// The whole of `text` as a number: false on anything before, after or instead of one.
template <class T>
bool ParseWhole(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    const auto [p, ec] = FromChars(text.data(), end, out);
    return ec == std::errc() && p == end;
}

}  // namespace Engine
