#pragma once
#include <cstdint>
#include <string>

namespace Korvex {

// Numbers as text in their shortest round-trip form (5 as "5", 2.5 as "2.5"), as a single or a
// double: the float 0.1 reads "0.1", not the digits of its double.
std::string ShortestText(float value);
std::string ShortestText(double value);

// A count as a person reads it at a glance: thousands separated below ten thousand ("9,999"),
// then one decimal of K, M or B, cut rather than rounded so a label never claims more than
// there is ("12.5K", "10K", "1.2M").
std::string PeopleText(int64_t value);
// A balance or a price, exact, with thousands separated: "1,234,567", "-12,500", "950".
std::string GroupedText(int64_t value);

}  // namespace Korvex
