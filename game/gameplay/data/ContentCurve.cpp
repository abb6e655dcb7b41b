/*
 * Reads an authored curve from JSON, as a bare list of keys or as an object that also names the
 * interpolation. ReadValue picks the form, ReadKeys walks the list and ReadKey accepts either
 * shape of a single key. Keys gather in a local vector, so the caller's curve is assigned only
 * once they have all been read.
 */
#include "game/gameplay/data/ContentCurve.h"

#include <string>
#include <vector>

namespace Korvex {

namespace {

bool ReadKey(const ContentValue& element, Engine::Curve::Key& key) {
    const auto& json = element.Json();
    if (json.is_array()) {
        // The size is tested first, so both indexes below exist when they are read.
        if (json.size() != 2 || !ReadValue(element.Child(0, json[0]), key.time) ||
            !ReadValue(element.Child(1, json[1]), key.value)) {
            element.Fault("expected [time, value], found " + Engine::Json::Describe(json));
            return false;
        }
        return true;
    }
    ContentObject k(element);
    if (!k.ReadRequired("time", key.time) || !k.ReadRequired("value", key.value)) {
        return false;
    }
    // Tangents may be left out, unlike time and value; [0, 1] and an object with just time 0 and
    // value 1 describe the same key.
    k.Read("inTangent", key.inTangent);
    k.Read("outTangent", key.outTangent);
    k.End();
    return true;
}

bool ReadKeys(const ContentValue& list, std::vector<Engine::Curve::Key>& keys) {
    if (!list.ExpectArray()) {
        return false;
    }
    for (const ContentValue& element : list.Elements()) {
        Engine::Curve::Key key;
        if (!ReadKey(element, key)) {
            // The first bad key ends the reading, so later keys in the list are not looked at.
            return false;
        }
        keys.push_back(key);
    }
    if (keys.size() < 2) {
        list.Fault("a curve needs at least two keys");
        return false;
    }
    return true;
}

}  // namespace

bool ReadValue(const ContentValue& value, Engine::Curve& out) {
    std::vector<Engine::Curve::Key> keys;
    // Anything but an object goes to ReadKeys, whose array check turns away a number or a string.
    if (!value.Json().is_object()) {
        if (!ReadKeys(value, keys)) {
            return false;
        }
        out = Engine::Curve(std::move(keys));
        return true;
    }
    ContentObject object(value);
    std::string interpolation = "smooth";
    object.ReadChecked(
        "interpolation", interpolation,
        [](const std::string& v) { return v == "linear" || v == "smooth"; },
        "must be \"linear\" or \"smooth\"");
    auto list = object.Required("keys");
    object.End();
    if (!list || !ReadKeys(*list, keys)) {
        return false;
    }
    out = interpolation == "linear" ? Engine::Curve::Linear(std::move(keys))
                                    : Engine::Curve(std::move(keys));
    return true;
}

}  // namespace Korvex
