/*
 * Turns JSON text or a file into a Value, and words the failures of both parsing and record
 * decoding. ReadFile checks the size, loads the bytes and hands them to Parse, which checks size
 * and nesting before the library's parser runs. Parse failures travel back as a ParseFailure or
 * string, while the Detail helpers throw Error, whose path grows as it passes outward through the
 * decoders.
 */
#include "engine/io/Json.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>

namespace Engine::Json {

namespace {

std::string Message(const std::string& path, const std::string& problem) {
    return path.empty() ? problem : "member `" + path + "`: " + problem;
}

// nlohmann's texts start with "[json.exception.parse_error.101] "; the rest is the useful part.
std::string_view WithoutExceptionTag(std::string_view text) {
    // Text with no closing "] " comes back whole. The result is a view into the caller's text, so
    // it must be copied before the exception that owns it is gone.
    if (text.starts_with("[json.exception.")) {
        const auto end = text.find("] ");
        if (end != std::string_view::npos) {
            text.remove_prefix(end + 2);
        }
    }
    return text;
}

// "line L, column C" of the byte at `offset` (0-based).
std::string PositionOf(std::string_view text, std::size_t offset) {
    const std::size_t end = std::min(offset, text.size());
    std::size_t line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(end - lineStart + 1);
}

// A parse error reads "parse error at line 3, column 7: syntax error ..."; the position is split
// off, or counted from the byte the parser stopped at when its text has none.
ParseFailure FailureOf(const Value::parse_error& e, std::string_view text) {
    std::string_view rest = WithoutExceptionTag(e.what());
    ParseFailure failure;
    constexpr std::string_view kAt = "parse error at ";
    if (rest.starts_with(kAt)) {
        const auto colon = rest.find(": ");
        if (colon != std::string_view::npos) {
            failure.position = std::string(rest.substr(kAt.size(), colon - kAt.size()));
            rest.remove_prefix(colon + 2);
        }
    }
    if (failure.position.empty()) {
        // The parser's byte count starts at 1, with 0 meaning no known byte, hence the step back
        // to a 0-based offset and the guard against wrapping.
        failure.position = PositionOf(text, e.byte > 0 ? e.byte - 1 : 0);
    }
    failure.problem = std::string(rest);
    return failure;
}

// The offset of the first bracket that opens more than kMaxDepth arrays and objects.
std::optional<std::size_t> TooDeepAt(std::string_view text) {
    // Both bracket kinds share one count and mismatches are ignored, since the parser reports
    // those. With a limit of 256, the 257th open bracket is the one returned.
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;  // whatever is escaped, it neither ends the string nor opens anything
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth) {
                return i;
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            // Reached just with depth above 0, so a stray closing bracket cannot wrap the unsigned
            // count.
            --depth;
        }
    }
    return std::nullopt;
}

}  // namespace

std::string JoinPath(std::string_view path, std::string_view segment) {
    std::string joined(path);
    // An empty segment adds no dot, so Error::Inside can put the first name before an empty path
    // and get "Level", not "Level.".
    if (!joined.empty() && !segment.empty() && segment.front() != '[') {
        joined += '.';
    }
    joined += segment;
    return joined;
}

std::string IndexSegment(std::size_t index) {
    // Appended rather than "[" + text: GCC 12 at -O3 warns of a false overlap in the insert.
    std::string segment = "[";
    segment += std::to_string(index);
    segment += ']';
    return segment;
}

// The base class is initialized first, so Message reads both strings before they are moved into
// the members.
Error::Error(std::string path, std::string problem)
    : std::runtime_error(Message(path, problem)),
      path_(std::move(path)),
      problem_(std::move(problem)) {}

// Decoders call this while unwinding, innermost name first: "Level" becomes "Hat.Level", then
// "Equipment.Hat.Level".
Error Error::Inside(std::string_view segment) const {
    return Error(JoinPath(segment, path_), problem_);
}

std::string Describe(const Value& value) {
    switch (value.type()) {
        case Value::value_t::null:
            return "null";
        case Value::value_t::boolean:
            return value.get<bool>() ? "true" : "false";
        case Value::value_t::number_integer:
        case Value::value_t::number_unsigned:
        case Value::value_t::number_float:
            return value.dump();
        case Value::value_t::string: {
            // The replace handler matters here: by default dump throws on invalid UTF-8, which
            // would hide the error being described.
            std::string text = value.dump(-1, ' ', false, Value::error_handler_t::replace);
            if (text.size() > 40) {
                // The 36 bytes kept include the opening quote; three dots and a closing quote
                // bring the result to exactly 40.
                text = text.substr(0, 36) + "...\"";
            }
            return "a string (" + text + ")";
        }
        case Value::value_t::object:
            return "an object";
        case Value::value_t::array:
            return "an array";
        case Value::value_t::binary:
            return "binary data";
        case Value::value_t::discarded:
            return "nothing";
    }
    return "an unknown value";
}

std::optional<std::string> SizeProblem(std::uintmax_t bytes) {
    // The limit itself is accepted: 67108864 bytes pass, one more is refused.
    if (bytes <= kMaxTextBytes) {
        return std::nullopt;
    }
    return std::to_string(bytes) + " bytes, more than the " + std::to_string(kMaxTextBytes >> 20) +
           " MB read whole";
}

std::string ParseFailure::ToString() const {
    return position.empty() ? problem : "parse error at " + position + ": " + problem;
}

bool Parse(std::string_view text, Value& out, ParseFailure& failure) {
    if (auto problem = SizeProblem(text.size())) {
        failure = ParseFailure{"", "the text is " + *problem};
        return false;
    }
    if (const auto at = TooDeepAt(text)) {
        failure =
            ParseFailure{PositionOf(text, *at),
                         "nested deeper than " + std::to_string(kMaxDepth) + " arrays and objects"};
        return false;
    }
    try {
        // The assignment happens after parsing has succeeded, so a failed parse leaves `out`
        // unchanged.
        out = Value::parse(text.begin(), text.end());
        return true;
    } catch (const Value::parse_error& e) {
        failure = FailureOf(e, text);
    } catch (const std::exception& e) {
        // A number too large for any type, or memory: the parser gives no position.
        failure = ParseFailure{"", std::string(WithoutExceptionTag(e.what()))};
    }
    return false;
}

bool Parse(std::string_view text, Value& out, std::string* error) {
    ParseFailure failure;
    if (Parse(text, out, failure)) {
        return true;
    }
    if (error) {
        *error = failure.ToString();
    }
    return false;
}

bool ReadFile(const std::filesystem::path& file, Value& out, std::string& error) {
    std::error_code ec;
    // On error file_size returns the largest uintmax_t, which looks like an oversized file.
    // Testing `ec` discards that, so a missing file is reported by the open below with the
    // system's reason.
    if (auto problem = SizeProblem(std::filesystem::file_size(file, ec)); problem && !ec) {
        error = file.string() + ": " + *problem;
        return false;
    }
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        error = file.string() + ": cannot be opened (" + std::strerror(errno) + ")";
        return false;
    }
    std::ostringstream content;
    // An empty file sets the fail bit on `content`, not on `stream`, so it goes on to Parse as
    // empty text and is refused there as malformed.
    content << stream.rdbuf();
    if (stream.bad()) {
        error = file.string() + ": cannot be read (" + std::strerror(errno) + ")";
        return false;
    }
    std::string problem;
    // Parse checks the size again, this time on the bytes actually read, which may differ from the
    // size reported earlier.
    if (!Parse(content.str(), out, &problem)) {
        error = file.string() + ": " + problem;
        return false;
    }
    return true;
}

namespace Detail {

void Fail(std::string problem) {
    // The path starts empty because the failing decoder does not know where its value sits;
    // DecodeMember and the array and map loops add that through Inside.
    throw Error("", std::move(problem));
}

void FailType(std::string_view expected, const Value& found) {
    Fail("expected " + std::string(expected) + ", found " + Describe(found));
}

void ExpectObject(const Value& in) {
    // Generated record decoders call this before looking up members. Without it, find on a
    // non-object would match nothing, and a number or array would silently decode as a record of
    // defaults.
    if (!in.is_object()) {
        FailType("an object", in);
    }
}

}  // namespace Detail

}  // namespace Engine::Json
