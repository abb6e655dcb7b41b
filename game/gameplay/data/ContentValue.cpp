/*
 * Checks and converts parsed JSON into plain values while carrying the path of each place, so that
 * a fault points at the exact element or member. ContentValue makes the children and their paths,
 * the ReadValue overloads convert them, and ContentObject records which members were asked for so
 * that End can report the rest. Values refer to the JSON tree and the ContentFile by pointer, so
 * both must outlive them. The vector and colour readers build their result in a local and write it
 * out only on success.
 */
#include "game/gameplay/data/ContentValue.h"

#include <algorithm>

#include "engine/ui/RichText.h"

namespace Korvex {

using Engine::Json::Describe;

bool ContentValue::ExpectObject() const {
    if (value_->is_object()) {
        return true;
    }
    Fault("expected an object, found " + Describe(*value_));
    return false;
}

bool ContentValue::ExpectArray() const {
    if (value_->is_array()) {
        return true;
    }
    Fault("expected an array, found " + Describe(*value_));
    return false;
}

ContentValue ContentValue::Child(std::string_view name, const Engine::Json::Value& value) const {
    return ContentValue(*file_, value, Engine::Json::JoinPath(path_, name));
}

ContentValue ContentValue::Child(std::size_t index, const Engine::Json::Value& value) const {
    return ContentValue(*file_, value,
                        Engine::Json::JoinPath(path_, Engine::Json::IndexSegment(index)));
}

// A wrong type and an empty array both give an empty list; a caller that must tell them apart
// calls ExpectArray first, as the std::vector reader does.
std::vector<ContentValue> ContentValue::Elements() const {
    std::vector<ContentValue> elements;
    if (!ExpectArray()) {
        return elements;
    }
    elements.reserve(value_->size());
    for (std::size_t i = 0; i < value_->size(); ++i) {
        elements.push_back(Child(i, (*value_)[i]));
    }
    return elements;
}

namespace {

bool ReadHexColor(const ContentValue& value, const std::string& text, glm::vec4& out) {
    // Content spells colours in full; the rich-text reader also takes short and named forms.
    glm::vec4 colour{1.0f};
    // Seven or nine characters are the # plus six or eight digits. The length is tested first, so
    // text[0] is not reached for an empty string.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        !Engine::Ui::ParseColor(text, colour)) {
        value.Fault("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found " +
                    Describe(value.Json()));
        return false;
    }
    out = colour;
    return true;
}

}  // namespace

bool ReadValue(const ContentValue& value, int& out) {
    return value.Decode(out);
}
bool ReadValue(const ContentValue& value, int64_t& out) {
    return value.Decode(out);
}
bool ReadValue(const ContentValue& value, float& out) {
    return value.Decode(out);
}
bool ReadValue(const ContentValue& value, double& out) {
    return value.Decode(out);
}
bool ReadValue(const ContentValue& value, bool& out) {
    return value.Decode(out);
}
bool ReadValue(const ContentValue& value, std::string& out) {
    return value.Decode(out);
}

bool ReadValue(const ContentValue& value, glm::vec3& out) {
    const auto& json = value.Json();
    glm::vec3 result{0.0f};
    if (json.is_array()) {
        if (json.size() != 3) {
            value.Fault("expected [x, y, z], found an array of " + std::to_string(json.size()) +
                        " values");
            return false;
        }
        bool ok = true;
        for (std::size_t i = 0; i < 3; ++i) {
            // Goes on after a failed component, so ["a", 1, "b"] reports elements 0 and 2 in one
            // pass.
            ok = ReadValue(value.Child(i, json[i]), result[static_cast<int>(i)]) && ok;
        }
        if (ok) {
            out = result;
        }
        return ok;
    }
    if (json.is_object()) {
        ContentObject object(value);
        bool ok = true;
        const char* names[] = {"x", "y", "z"};
        for (int i = 0; i < 3; ++i) {
            auto member = object.Required(names[i]);
            // The loop does not stop at an absent member: {"x": 1} reports both y and z as
            // missing.
            ok = member && ReadValue(*member, result[i]) && ok;
        }
        object.End();
        if (ok) {
            out = result;
        }
        return ok;
    }
    value.Fault("expected [x, y, z], found " + Describe(json));
    return false;
}

bool ReadValue(const ContentValue& value, glm::vec4& out) {
    const auto& json = value.Json();
    if (json.is_string()) {
        return ReadHexColor(value, json.get<std::string>(), out);
    }
    if (json.is_array() && (json.size() == 3 || json.size() == 4)) {
        // Alpha starts at 1 for arrays of three channels: [1, 0.5, 0] becomes (1, 0.5, 0, 1).
        glm::vec4 colour{1.0f};
        bool ok = true;
        for (std::size_t i = 0; i < json.size(); ++i) {
            const ContentValue channel = value.Child(i, json[i]);
            float v = 0.0f;
            if (!ReadValue(channel, v)) {
                ok = false;
            } else if (v < 0.0f || v > 1.0f) {
                // Reported on the channel rather than the whole colour, so [255, 0, 0] is faulted
                // at element 0.
                channel.Fault("a colour channel must lie in 0..1, found " + json[i].dump());
                ok = false;
            } else {
                colour[static_cast<int>(i)] = v;
            }
        }
        if (ok) {
            out = colour;
        }
        return ok;
    }
    value.Fault("expected a colour (\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a] in 0..1), found " +
                Describe(json));
    return false;
}

// ExpectObject reports a wrong type once, here; valid_ keeps the answer for the later calls.
ContentObject::ContentObject(const ContentValue& value)
    : value_(value), valid_(value.ExpectObject()) {}

std::optional<ContentValue> ContentObject::Member(std::string_view name) {
    if (!valid_) {
        return std::nullopt;
    }
    // Noted once however often it is asked for; ReadCheckedUpTo can look the same member up twice.
    if (std::find(known_.begin(), known_.end(), name) == known_.end()) {
        known_.emplace_back(name);
    }
    const auto& json = value_.Json();
    const auto it = json.find(std::string(name));
    if (it == json.end()) {
        return std::nullopt;
    }
    return value_.Child(name, *it);
}

std::optional<ContentValue> ContentObject::Required(std::string_view name) {
    auto member = Member(name);
    // For a value that is not an object the constructor has already reported the fault, so missing
    // members add none.
    if (!member && valid_) {
        value_.Fault("missing member \"" + std::string(name) + "\"");
    }
    return member;
}

// Call this after the last read, since a member not yet asked for counts as unknown. The class
// does not call it on destruction.
void ContentObject::End() {
    // Meant to be called once; a second call must not repeat the faults.
    if (!valid_ || ended_) {
        return;
    }
    ended_ = true;
    for (auto it = value_.Json().begin(); it != value_.Json().end(); ++it) {
        if (std::find(known_.begin(), known_.end(), it.key()) == known_.end()) {
            value_.Child(it.key(), it.value()).Fault("unknown member \"" + it.key() + "\"");
        }
    }
}

}  // namespace Korvex
