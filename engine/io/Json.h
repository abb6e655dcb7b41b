#pragma once
#include <array>
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <initializer_list>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/CharConv.h"
#include "engine/io/OrderedMap.h"

// JSON for plain records, over nlohmann::basic_json with insertion-ordered objects (Value).
//
//   struct TalentData { int LevelHP = 0; int LevelAttack = 0; int LevelDefense = 0; };
//   LANEHOLD_JSON_RECORD(TalentData, LevelHP, LevelAttack, LevelDefense);
//
// written after the record, at namespace scope of the record's own namespace. It generates
// to_json/from_json for Json::Value with these rules:
//   - members in the order listed; compact text through Json::ToText;
//   - enums (also `enum class`) as their integer value;
//   - std::map and Engine::OrderedMap as objects keyed by text (int and enum keys in decimal),
//     OrderedMap in insertion order, std::map in key order;
//   - std::optional, std::unique_ptr and std::shared_ptr: empty is null;
//   - reading starts from a default-constructed record: missing members keep their defaults,
//     unknown members are ignored, a member of the wrong type throws Json::Error naming it.
// Any other type with its own to_json/from_json for Json::Value works as a member too.

namespace Engine {

namespace Json {

// Objects keep their members in the order read or added, looked up through OrderedMap's index:
// a text of many members parses and encodes in linear time.
using Value = nlohmann::basic_json<OrderedMap>;

// "Equipment" + "Hat" -> "Equipment.Hat"; "Data" + "[2]" -> "Data[2]"; "" + "x" -> "x". The one
// way every reader of records, stored texts and content spells where a value sits.
std::string JoinPath(std::string_view path, std::string_view segment);
// "[3]": the path segment of an array element.
std::string IndexSegment(std::size_t index);

// A value of the wrong shape while reading a record. Path() names the member, e.g.
// "Equipment.Hat.Level" or "[3].Rarity"; what() is "member `<path>`: <problem>".
class Error : public std::runtime_error {
  public:
    Error(std::string path, std::string problem);
    const std::string& Path() const { return path_; }
    const std::string& Problem() const { return problem_; }
    // The same problem one level further out: `segment` is a member name or "[index]".
    Error Inside(std::string_view segment) const;

  private:
    std::string path_;
    std::string problem_;
};

// "a string (\"abc\")", "null", "1.5", "an object", ... for messages.
std::string Describe(const Value& value);

// Why a text is not JSON: where ("line 3, column 7"; empty when the parser cannot say) and what,
// without the parser's own exception tag.
struct ParseFailure {
    std::string position;
    std::string problem;
    // "parse error at line 3, column 7: <problem>", or the problem alone without a position.
    std::string ToString() const;
};

// Far above anything the game writes or authors; deeper text is refused before it is parsed, as
// building the value of such a text recurses once per level.
inline constexpr std::size_t kMaxDepth = 256;
// The largest text read whole: a stored-preferences file, a stored text, a content file.
inline constexpr std::size_t kMaxTextBytes = std::size_t{64} << 20;

// "<bytes> bytes, more than the 64 MB read whole" when `bytes` is more than kMaxTextBytes; what
// every reader says of a text or file it refuses to read for its size.
std::optional<std::string> SizeProblem(std::uintmax_t bytes);

// Parses JSON text. On failure `failure` says where and what. A text longer than kMaxTextBytes
// or nested deeper than kMaxDepth arrays and objects is refused like malformed text.
bool Parse(std::string_view text, Value& out, ParseFailure& failure);
// As above; `error` (when given) is the failure's ToString().
bool Parse(std::string_view text, Value& out, std::string* error = nullptr);

// Reads and parses a whole file; on failure `error` names the file and the fault.
bool ReadFile(const std::filesystem::path& file, Value& out, std::string& error);

template <typename T>
Value Encode(const T& value);
template <typename T>
void Decode(const Value& in, T& out);

namespace Detail {

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <typename T>
struct IsPointer : std::false_type {};
template <typename T>
struct IsPointer<std::unique_ptr<T>> : std::true_type {
    static std::unique_ptr<T> Make() { return std::make_unique<T>(); }
};
template <typename T>
struct IsPointer<std::shared_ptr<T>> : std::true_type {
    static std::shared_ptr<T> Make() { return std::make_shared<T>(); }
};

template <typename T>
struct IsSequence : std::false_type {};
template <typename T, typename A>
struct IsSequence<std::vector<T, A>> : std::true_type {};
template <typename T, typename A>
struct IsSequence<std::deque<T, A>> : std::true_type {};

template <typename T>
struct IsStdArray : std::false_type {};
template <typename T, size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};

template <typename T>
struct IsMap : std::false_type {};
template <typename K, typename V, typename C, typename A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <typename K, typename V>
struct IsMap<OrderedMap<K, V>> : std::true_type {};

// Found through argument-dependent lookup for records declared with LANEHOLD_JSON_RECORD.
void LaneholdJsonEncode() = delete;
void LaneholdJsonDecode() = delete;

template <typename T>
concept Record = requires(Value& out, const Value& in, const T& c, T& m) {
    LaneholdJsonEncode(out, c);
    LaneholdJsonDecode(in, m);
};

[[noreturn]] void Fail(std::string problem);
[[noreturn]] void FailType(std::string_view expected, const Value& found);

template <typename T>
Value EncodeFloat(T value) {
    if constexpr (std::is_same_v<T, float>) {
        // Through the shortest text of the float, so 0.1f is written as 0.1.
        if (std::isfinite(value)) {
            char buffer[32];
            auto result = Engine::ToChars(buffer, buffer + sizeof buffer, value);
            double widened = 0.0;
            Engine::FromChars(buffer, result.ptr, widened);
            return Value(widened);
        }
    }
    return Value(static_cast<double>(value));
}

// The one range check of integers read from JSON: whole numbers only, within T's range.
template <typename T>
void DecodeInteger(const Value& in, T& out) {
    if (in.is_number_unsigned()) {
        const auto v = in.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
            Fail("integer " + std::to_string(v) + " is out of range");
        }
        out = static_cast<T>(v);
    } else if (in.is_number_integer()) {
        const auto v = in.get<std::int64_t>();
        if (!std::in_range<T>(v)) {
            Fail("integer " + std::to_string(v) + " is out of range");
        }
        out = static_cast<T>(v);
    } else {
        FailType("an integer", in);
    }
}

// Enumerations that declare how many values they have (`constexpr int32_t
// LaneholdJsonEnumCount(E)`, found by argument-dependent lookup) are read only from 0 up to
// below that count; others take any value of their underlying type.
template <typename E>
concept CountedEnum = std::is_enum_v<E> && requires(E e) {
    { LaneholdJsonEnumCount(e) } -> std::convertible_to<std::int64_t>;
};

template <typename K>
std::string KeyText(const K& key) {
    if constexpr (std::is_convertible_v<const K&, std::string_view>) {
        return std::string(std::string_view(key));
    } else if constexpr (std::is_enum_v<K>) {
        return std::to_string(static_cast<std::underlying_type_t<K>>(key));
    } else if constexpr (std::is_integral_v<K> && !std::is_same_v<K, bool>) {
        return std::to_string(key);
    } else {
        static_assert(sizeof(K) == 0, "map keys must be text, integers or enums");
    }
}

template <typename K>
K KeyFromText(const std::string& text) {
    if constexpr (std::is_same_v<K, std::string>) {
        return text;
    } else {
        using N = typename std::conditional_t<std::is_enum_v<K>, std::underlying_type<K>,
                                              std::type_identity<K>>::type;
        N number{};
        auto result = Engine::FromChars(text.data(), text.data() + text.size(), number);
        if (result.ec != std::errc() || result.ptr != text.data() + text.size() || text.empty()) {
            Fail("member name \"" + text + "\" is not an integer key");
        }
        return static_cast<K>(number);
    }
}

template <typename T>
void EncodeMember(Value& out, const char* name, const T& value) {
    out[name] = Encode(value);
}

template <typename T>
void DecodeMember(const Value& in, const char* name, T& out) {
    auto it = in.find(name);
    if (it == in.end()) {
        return;
    }
    try {
        Decode(*it, out);
    } catch (const Error& e) {
        throw e.Inside(name);
    }
}

void ExpectObject(const Value& in);

}  // namespace Detail

// The JSON value of `value` (throws nothing for the types above).
template <typename T>
Value Encode(const T& value) {
    using namespace Detail;
    if constexpr (std::is_same_v<T, Value>) {
        return value;
    } else if constexpr (Record<T>) {
        Value out;
        LaneholdJsonEncode(out, value);
        return out;
    } else if constexpr (std::is_same_v<T, bool>) {
        return Value(value);
    } else if constexpr (std::is_enum_v<T>) {
        using U = std::underlying_type_t<T>;
        if constexpr (std::is_signed_v<U>) {
            return Value(static_cast<std::int64_t>(value));
        } else {
            return Value(static_cast<std::uint64_t>(value));
        }
    } else if constexpr (std::is_integral_v<T>) {
        return Value(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return EncodeFloat(value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return Value(std::string(std::string_view(value)));
    } else if constexpr (IsOptional<T>::value || IsPointer<T>::value) {
        return value ? Encode(*value) : Value(nullptr);
    } else if constexpr (IsSequence<T>::value || IsStdArray<T>::value) {
        Value out = Value::array();
        for (const typename T::value_type& element : value) {
            out.push_back(Encode(element));
        }
        return out;
    } else if constexpr (IsMap<T>::value) {
        Value out = Value::object();
        for (const auto& [key, element] : value) {
            out[KeyText(key)] = Encode(element);
        }
        return out;
    } else {
        return Value(value);  // the type's own to_json
    }
}

// Reads `in` into `out`; throws Error naming the member on a value of the wrong shape.
template <typename T>
void Decode(const Value& in, T& out) {
    using namespace Detail;
    if constexpr (std::is_same_v<T, Value>) {
        out = in;
    } else if constexpr (Record<T>) {
        LaneholdJsonDecode(in, out);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!in.is_boolean()) {
            FailType("true or false", in);
        }
        out = in.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        DecodeInteger(in, number);
        if constexpr (CountedEnum<T>) {
            const std::int64_t count = LaneholdJsonEnumCount(T{});
            if (number < 0 || static_cast<std::int64_t>(number) >= count) {
                Fail(std::to_string(number) + " is not one of 0 to " + std::to_string(count - 1));
            }
        }
        out = static_cast<T>(number);
    } else if constexpr (std::is_integral_v<T>) {
        DecodeInteger(in, out);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!in.is_number()) {
            FailType("a number", in);
        }
        const double number = in.get<double>();
        if (!std::isfinite(number) ||
            std::fabs(number) > static_cast<double>(std::numeric_limits<T>::max())) {
            Fail("number " + in.dump() + " is out of range");
        }
        out = static_cast<T>(number);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!in.is_string()) {
            FailType("a string", in);
        }
        out = in.get<std::string>();
    } else if constexpr (IsOptional<T>::value) {
        if (in.is_null()) {
            out.reset();
        } else {
            typename T::value_type element{};
            Decode(in, element);
            out = std::move(element);
        }
    } else if constexpr (IsPointer<T>::value) {
        if (in.is_null()) {
            out.reset();
        } else {
            auto element = IsPointer<T>::Make();
            Decode(in, *element);
            out = std::move(element);
        }
    } else if constexpr (IsSequence<T>::value || IsStdArray<T>::value) {
        if (!in.is_array()) {
            FailType("an array", in);
        }
        T result{};
        if constexpr (requires { result.reserve(in.size()); }) {
            result.reserve(in.size());
        }
        if constexpr (IsStdArray<T>::value) {
            if (in.size() != result.size()) {
                Fail("expected an array of " + std::to_string(result.size()) + " values, found " +
                     std::to_string(in.size()));
            }
        }
        for (size_t i = 0; i < in.size(); ++i) {
            typename T::value_type element{};
            try {
                Decode(in[i], element);
            } catch (const Error& e) {
                throw e.Inside(IndexSegment(i));
            }
            if constexpr (IsStdArray<T>::value) {
                result[i] = std::move(element);
            } else {
                result.push_back(std::move(element));
            }
        }
        out = std::move(result);
    } else if constexpr (IsMap<T>::value) {
        if (!in.is_object()) {
            FailType("an object", in);
        }
        T result{};
        for (auto it = in.begin(); it != in.end(); ++it) {
            try {
                typename T::mapped_type element{};
                auto key = KeyFromText<typename T::key_type>(it.key());
                Decode(it.value(), element);
                result.insert_or_assign(std::move(key), std::move(element));
            } catch (const Error& e) {
                throw e.Inside(it.key());
            }
        }
        out = std::move(result);
    } else {
        try {
            in.get_to(out);  // the type's own from_json
        } catch (const nlohmann::json::exception& e) {
            Fail(e.what());
        }
    }
}

// Compact JSON text (no spaces). Text that is not valid UTF-8 is written with replacement
// characters rather than failing.
template <typename T>
std::string ToText(const T& value) {
    if constexpr (std::is_same_v<T, Value>) {
        return value.dump(-1, ' ', false, Value::error_handler_t::replace);  // no copy first
    } else {
        return ToText(Encode(value));
    }
}

// Decodes `value` into a fresh T; `out` changes only on success. Returns the fault instead of
// throwing it.
template <typename T>
std::optional<Error> TryDecode(const Value& value, T& out) {
    try {
        T result{};
        Decode(value, result);
        out = std::move(result);
        return std::nullopt;
    } catch (const Error& e) {
        return e;
    } catch (const std::exception& e) {
        // Only allocation can fail below the decoder's own checks.
        return Error("", e.what());
    }
}

// As TryDecode; on failure returns false and `error` (when given) is the fault's what().
template <typename T>
bool DecodeInto(const Value& value, T& out, std::string* error) {
    if (auto fault = TryDecode(value, out)) {
        if (error) {
            *error = fault->what();
        }
        return false;
    }
    return true;
}

// Parses `text` into a fresh T; `out` changes only on success. Never throws: on failure returns
// false and `error` (when given) says what and where.
template <typename T>
bool FromText(std::string_view text, T& out, std::string* error = nullptr) {
    Value value;
    return Parse(text, value, error) && DecodeInto(value, out, error);
}

// Reads a file into a record; `error` names the file and the member or parse position.
template <typename T>
bool ReadFile(const std::filesystem::path& file, T& out, std::string& error) {
    Value value;
    if (!ReadFile(file, value, error)) {
        return false;
    }
    if (!DecodeInto(value, out, &error)) {
        error = file.string() + ": " + error;
        return false;
    }
    return true;
}

}  // namespace Json
}  // namespace Engine

// One step of a preprocessor loop over the record's members.
#define LANEHOLD_JSON_PARENS ()
#define LANEHOLD_JSON_EXPAND(...) \
    LANEHOLD_JSON_EXPAND3(LANEHOLD_JSON_EXPAND3(LANEHOLD_JSON_EXPAND3(__VA_ARGS__)))
#define LANEHOLD_JSON_EXPAND3(...) \
    LANEHOLD_JSON_EXPAND2(LANEHOLD_JSON_EXPAND2(LANEHOLD_JSON_EXPAND2(__VA_ARGS__)))
#define LANEHOLD_JSON_EXPAND2(...) \
    LANEHOLD_JSON_EXPAND1(LANEHOLD_JSON_EXPAND1(LANEHOLD_JSON_EXPAND1(__VA_ARGS__)))
#define LANEHOLD_JSON_EXPAND1(...) __VA_ARGS__
#define LANEHOLD_JSON_FOR_EACH(macro, ...) \
    __VA_OPT__(LANEHOLD_JSON_EXPAND(LANEHOLD_JSON_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define LANEHOLD_JSON_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(LANEHOLD_JSON_FOR_EACH_AGAIN LANEHOLD_JSON_PARENS(macro, __VA_ARGS__))
#define LANEHOLD_JSON_FOR_EACH_AGAIN() LANEHOLD_JSON_FOR_EACH_STEP

#define LANEHOLD_JSON_MEMBER_NAME(field) #field,
#define LANEHOLD_JSON_ENCODE_MEMBER(field) \
    ::Engine::Json::Detail::EncodeMember(lanehold_json_out, #field, lanehold_json_record.field);
#define LANEHOLD_JSON_DECODE_MEMBER(field) \
    ::Engine::Json::Detail::DecodeMember(lanehold_json_in, #field, lanehold_json_fresh.field);

// Use at namespace scope of the record's namespace, followed by a semicolon.
#define LANEHOLD_JSON_RECORD(Type, ...)                                           \
    inline void LaneholdJsonEncode(::Engine::Json::Value& lanehold_json_out,      \
                                   const Type& lanehold_json_record) {            \
        lanehold_json_out = ::Engine::Json::Value::object();                      \
        /* Room for every member at once: growing would copy each key again. */   \
        lanehold_json_out.get_ref<::Engine::Json::Value::object_t&>().reserve(    \
            std::initializer_list<const char*>{                                   \
                LANEHOLD_JSON_FOR_EACH(LANEHOLD_JSON_MEMBER_NAME, __VA_ARGS__)}   \
                .size());                                                         \
        (void)lanehold_json_record;                                               \
        LANEHOLD_JSON_FOR_EACH(LANEHOLD_JSON_ENCODE_MEMBER, __VA_ARGS__)          \
    }                                                                             \
    inline void LaneholdJsonDecode(const ::Engine::Json::Value& lanehold_json_in, \
                                   Type& lanehold_json_record) {                  \
        ::Engine::Json::Detail::ExpectObject(lanehold_json_in);                   \
        Type lanehold_json_fresh{};                                               \
        LANEHOLD_JSON_FOR_EACH(LANEHOLD_JSON_DECODE_MEMBER, __VA_ARGS__)          \
        lanehold_json_record = std::move(lanehold_json_fresh);                    \
    }                                                                             \
    inline void to_json(::Engine::Json::Value& lanehold_json_out,                 \
                        const Type& lanehold_json_record) {                       \
        LaneholdJsonEncode(lanehold_json_out, lanehold_json_record);              \
    }                                                                             \
    inline void from_json(const ::Engine::Json::Value& lanehold_json_in,          \
                          Type& lanehold_json_record) {                           \
        LaneholdJsonDecode(lanehold_json_in, lanehold_json_record);               \
    }                                                                             \
    static_assert(std::is_default_constructible_v<Type>,                          \
                  #Type " must be default-constructible to be read from JSON")
