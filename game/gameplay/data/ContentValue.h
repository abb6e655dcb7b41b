#pragma once
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/io/Json.h"
#include "game/gameplay/data/ContentFile.h"

namespace Korvex {

// A JSON value inside a content file together with its path, so that every fault found in it
// names the file and the place. Reading never throws: a value of the wrong shape is reported
// and the caller keeps the record's default.
class ContentValue {
  public:
    ContentValue(ContentFile& file, const Engine::Json::Value& value, std::string path)
        : file_(&file), value_(&value), path_(std::move(path)) {}

    ContentFile& File() const { return *file_; }
    const Engine::Json::Value& Json() const { return *value_; }
    // "" for the root of the file.
    const std::string& Path() const { return path_; }
    // The path as faults show it: "(root)" for the file's root value.
    std::string PathForMessage() const { return PathForMessage(path_); }
    static std::string PathForMessage(std::string path) {
        return path.empty() ? "(root)" : std::move(path);
    }

    void Fault(std::string message) const { file_->Fault(PathForMessage(), std::move(message)); }

    // Report "expected <what>, found <value>" and return false when the value is not of that
    // kind.
    bool ExpectObject() const;
    bool ExpectArray() const;

    // The member `name` / element `index`, with their paths.
    ContentValue Child(std::string_view name, const Engine::Json::Value& value) const;
    ContentValue Child(std::size_t index, const Engine::Json::Value& value) const;

    // The elements of an array; a value that is not an array is reported and gives none.
    std::vector<ContentValue> Elements() const;

    // Reads a record declared with LANEHOLD_JSON_RECORD (or any type Engine::Json can decode);
    // a fault names the member inside this value. On a fault `out` is left as it was.
    template <class T>
    bool Decode(T& out) const {
        if (auto fault = Engine::Json::TryDecode(*value_, out)) {
            file_->Fault(PathForMessage(Engine::Json::JoinPath(path_, fault->Path())),
                         fault->Problem());
            return false;
        }
        return true;
    }

  private:
    ContentFile* file_;
    const Engine::Json::Value* value_;
    std::string path_;
};

// The readers of single values (through the record codec, Engine::Json). Each reports a value of
// the wrong type or out of range at the value's path and returns false, leaving `out` unchanged.
// Other record types get readers as overloads of ReadValue next to their records (found by
// argument-dependent lookup).
bool ReadValue(const ContentValue& value, int& out);
bool ReadValue(const ContentValue& value, int64_t& out);
bool ReadValue(const ContentValue& value, float& out);
bool ReadValue(const ContentValue& value, double& out);
bool ReadValue(const ContentValue& value, bool& out);
bool ReadValue(const ContentValue& value, std::string& out);
// [x, y, z] or {"x": .., "y": .., "z": ..}.
bool ReadValue(const ContentValue& value, glm::vec3& out);
// A colour: "#RRGGBB", "#RRGGBBAA", or [r, g, b] / [r, g, b, a] with channels in 0..1.
bool ReadValue(const ContentValue& value, glm::vec4& out);

// An enumeration by its name ("Fire") or its integer value. Needs ToString(E) returning the
// name, empty for values outside the enum, and values counted up from 0.
template <class E>
requires std::is_enum_v<E> && requires(E e) {
    { ToString(e) } -> std::convertible_to<std::string_view>;
}
bool ReadValue(const ContentValue& value, E& out) {
    const auto& json = value.Json();
    std::string known;
    for (int32_t i = 0;; ++i) {
        const std::string_view name = ToString(static_cast<E>(i));
        if (name.empty()) {
            break;
        }
        if (json.is_string() && json.template get_ref<const std::string&>() == name) {
            out = static_cast<E>(i);
            return true;
        }
        if ((json.is_number_integer() || json.is_number_unsigned()) &&
            json.template get<int64_t>() == i) {
            out = static_cast<E>(i);
            return true;
        }
        known += known.empty() ? "" : ", ";
        known += name;
    }
    if (json.is_string() || json.is_number_integer() || json.is_number_unsigned()) {
        value.Fault("unknown value " +
                    json.dump(-1, ' ', false, Engine::Json::Value::error_handler_t::replace) +
                    " (expected one of " + known + ")");
    } else {
        value.Fault("expected a name (one of " + known + "), found " +
                    Engine::Json::Describe(json));
    }
    return false;
}

// A list read element by element; elements that fail are reported and left out.
template <class T>
bool ReadValue(const ContentValue& value, std::vector<T>& out) {
    if (!value.ExpectArray()) {
        return false;
    }
    std::vector<T> result;
    for (const ContentValue& element : value.Elements()) {
        T item{};
        if (ReadValue(element, item)) {
            result.push_back(std::move(item));
        }
    }
    out = std::move(result);
    return true;
}

// Reads the members of one JSON object and reports, at End(), the members nobody asked for
// (almost always a misspelt field that would otherwise silently keep its default).
class ContentObject {
  public:
    // A value that is not an object is reported; every read then finds nothing.
    explicit ContentObject(const ContentValue& value);
    ContentObject(const ContentObject&) = delete;
    ContentObject& operator=(const ContentObject&) = delete;

    bool Valid() const { return valid_; }
    const ContentValue& Value() const { return value_; }
    void Fault(std::string message) const { value_.Fault(std::move(message)); }

    // The member, marked as known; none when it is absent.
    std::optional<ContentValue> Member(std::string_view name);
    // As Member, but an absent member is reported.
    std::optional<ContentValue> Required(std::string_view name);

    // Reads a member when present; an absent member leaves `out` at its default. Returns true
    // when the member was present and read.
    template <class T>
    bool Read(std::string_view name, T& out) {
        auto member = Member(name);
        return member && ReadValue(*member, out);
    }
    // As Read, but an absent member is reported.
    template <class T>
    bool ReadRequired(std::string_view name, T& out) {
        auto member = Required(name);
        return member && ReadValue(*member, out);
    }

    // Reads a member when present and reports it when it breaks a rule: `requirement` reads as
    // the fault's message, e.g. "must be positive", and the value found is appended.
    enum class Presence { Optional, Required };
    template <class T, class Rule>
    bool ReadChecked(std::string_view name, T& out, Rule&& isValid, std::string_view requirement,
                     Presence presence = Presence::Optional) {
        auto member = presence == Presence::Required ? Required(name) : Member(name);
        T candidate = out;
        if (!member || !ReadValue(*member, candidate)) {
            return false;
        }
        if (!isValid(candidate)) {
            member->Fault(std::string(requirement) + ", found " +
                          Engine::Json::Describe(member->Json()));
            return false;
        }
        out = std::move(candidate);
        return true;
    }

    // As ReadChecked, and a value above `most` is reported with `tooLarge` as its requirement
    // (e.g. "must be at most 1000"): authored numbers that count or allocate need a ceiling.
    template <class T, class Rule>
    bool ReadCheckedUpTo(std::string_view name, T& out, Rule&& isValid,
                         std::string_view requirement, T most, std::string_view tooLarge,
                         Presence presence = Presence::Optional) {
        T candidate = out;
        if (!ReadChecked(name, candidate, std::forward<Rule>(isValid), requirement, presence)) {
            return false;
        }
        if (candidate > most) {
            const ContentValue member = *Member(name);
            member.Fault(std::string(tooLarge) + ", found " +
                         Engine::Json::Describe(member.Json()));
            return false;
        }
        out = std::move(candidate);
        return true;
    }

    // Reports every member that no Member/Required/Read call asked for.
    void End();

  private:
    ContentValue value_;
    bool valid_;
    bool ended_ = false;
    std::vector<std::string> known_;
};

}  // namespace Korvex
