/*
 * Reads an integer or float range from its array or object form and accepts it only when both ends
 * are within the limit and in order. One template does the work for both public overloads.
 */
#include "game/gameplay/data/ContentRanges.h"

#include <sstream>

namespace Korvex {

namespace {

template <class Range, class T>
bool ReadRange(const ContentValue& value, Range& out) {
    const auto& json = value.Json();
    T first{};
    T second{};
    bool ok = true;
    if (json.is_array()) {
        if (json.size() != 2) {
            value.Fault("expected [firstValue, secondValue], found an array of " +
                        std::to_string(json.size()) + " values");
            return false;
        }
        // The read stands left of && so that the second end is read, and its fault reported, even
        // when the first has failed.
        ok = ReadValue(value.Child(0, json[0]), first) && ok;
        ok = ReadValue(value.Child(1, json[1]), second) && ok;
    } else if (json.is_object()) {
        ContentObject object(value);
        ok = object.ReadRequired("firstValue", first) && ok;
        ok = object.ReadRequired("secondValue", second) && ok;
        // Runs before ok is tested, so unknown members are reported even beside a bad end.
        object.End();
    } else {
        value.Fault("expected a range {\"firstValue\": .., \"secondValue\": ..}, found " +
                    Engine::Json::Describe(json));
        return false;
    }
    if (!ok) {
        return false;
    }
    for (const auto& [name, end] :
         {std::pair{"firstValue", first}, std::pair{"secondValue", second}}) {
        if (end < -static_cast<T>(kLargestRangeEnd) || end > static_cast<T>(kLargestRangeEnd)) {
            std::ostringstream message;
            message << name << " " << end << " lies outside " << -kLargestRangeEnd << ".."
                    << kLargestRangeEnd;
            value.Fault(message.str());
            return false;
        }
    }
    // Equal ends pass: [3, 3] is a range of one value, while [5, 3] is refused.
    if (first > second) {
        std::ostringstream message;
        message << "firstValue " << first << " must not exceed secondValue " << second;
        value.Fault(message.str());
        return false;
    }
    // Nothing is written to out before this point, so a refused range leaves the caller's default
    // whole.
    out.firstValue = first;
    out.secondValue = second;
    return true;
}

}  // namespace

bool ReadValue(const ContentValue& value, DuoInt& out) {
    return ReadRange<DuoInt, int>(value, out);
}

bool ReadValue(const ContentValue& value, DuoFloat& out) {
    return ReadRange<DuoFloat, float>(value, out);
}

}  // namespace Korvex
