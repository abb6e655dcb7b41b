#pragma once
#include <string>

namespace Korvex {

// Numbers as text in their shortest round-trip form (5 as "5", 2.5 as "2.5"), as a single or a
// double: the float 0.1 reads "0.1", not the digits of its double.
std::string ShortestText(float value);
std::string ShortestText(double value);

}  // namespace Korvex
