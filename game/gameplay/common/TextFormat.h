#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace Korvex {

// Numbers and placeholders in the texts the player reads.
class TextFormat {
  public:
    // The shortest text that reads back as the same number: "60", "0.5", "1037".
    static std::string General(double value);
    static std::string General(float value);
    // `pattern` with each "{i}" replaced by args[i]; a placeholder without an argument stays.
    static std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> args);
};

}  // namespace Korvex
