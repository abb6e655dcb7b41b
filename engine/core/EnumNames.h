#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {

// The names of an enumeration whose values run from 0 to Count - 1, given in value order. The
// table is checked where it is compiled: it needs exactly one name per value, none empty and no
// two alike, so a value added without its name (a short table) does not build.
//
//   constexpr EnumNames<HitType, HitTypeCount> kNames({"Hit", "HitResist", "HitWeakness"});
template <class E, int32_t Count>
class EnumNames {
  public:
    template <size_t N>
    consteval EnumNames(const char* const (&names)[N]) {
        static_assert(N == static_cast<size_t>(Count), "the table needs one name per value");
        for (size_t i = 0; i < N; ++i) {
            names_[i] = names[i];
            if (names_[i].empty()) {
                throw "an enum value has an empty name";
            }
            for (size_t j = 0; j < i; ++j) {
                if (names_[j] == names_[i]) {
                    throw "two enum values share a name";
                }
            }
        }
    }

    // The value's own name; empty for a value outside the enumeration.
    constexpr std::string_view Name(E value) const {
        const auto i = static_cast<int32_t>(value);
        return i >= 0 && i < Count ? names_[static_cast<size_t>(i)] : std::string_view{};
    }
    // The value of that name, if any.
    constexpr std::optional<E> Parse(std::string_view name) const {
        for (int32_t i = 0; i < Count; ++i) {
            if (names_[static_cast<size_t>(i)] == name) {
                return static_cast<E>(i);
            }
        }
        return std::nullopt;
    }

  private:
    std::array<std::string_view, static_cast<size_t>(Count)> names_{};
};

}  // namespace Engine
