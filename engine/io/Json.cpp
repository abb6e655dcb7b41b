#include "engine/io/Json.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace Engine::Json {

namespace {

std::string Message(const std::string& path, const std::string& problem) {
    return path.empty() ? problem : "member `" + path + "`: " + problem;
}

// nlohmann's texts start with "[json.exception.parse_error.101] "; the rest is the useful part.
std::string WithoutExceptionTag(const char* what) {
    std::string_view text(what);
    if (text.starts_with("[json.exception.")) {
        auto end = text.find("] ");
        if (end != std::string_view::npos) {
            text.remove_prefix(end + 2);
        }
    }
    return std::string(text);
}

}  // namespace

Error::Error(std::string path, std::string problem)
    : std::runtime_error(Message(path, problem)),
      path_(std::move(path)),
      problem_(std::move(problem)) {}

Error Error::Inside(std::string_view segment) const {
    std::string path(segment);
    if (!path_.empty()) {
        if (path_.front() != '[') {
            path += '.';
        }
        path += path_;
    }
    return Error(std::move(path), problem_);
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
            std::string text = value.dump(-1, ' ', false, Value::error_handler_t::replace);
            if (text.size() > 40) {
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

bool Parse(std::string_view text, Value& out, std::string* error) {
    try {
        out = Value::parse(text.begin(), text.end());
        return true;
    } catch (const Value::parse_error& e) {
        if (error) {
            *error = WithoutExceptionTag(e.what());
        }
    } catch (const std::exception& e) {
        if (error) {
            *error = WithoutExceptionTag(e.what());
        }
    }
    return false;
}

bool ReadFile(const std::filesystem::path& file, Value& out, std::string& error) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        error = file.string() + ": cannot be opened (" + std::strerror(errno) + ")";
        return false;
    }
    std::ostringstream content;
    content << stream.rdbuf();
    if (stream.bad()) {
        error = file.string() + ": cannot be read (" + std::strerror(errno) + ")";
        return false;
    }
    std::string problem;
    if (!Parse(content.str(), out, &problem)) {
        error = file.string() + ": " + problem;
        return false;
    }
    return true;
}

namespace Detail {

void Fail(std::string problem) {
    throw Error("", std::move(problem));
}

void FailType(std::string_view expected, const Value& found) {
    Fail("expected " + std::string(expected) + ", found " + Describe(found));
}

void ExpectObject(const Value& in) {
    if (!in.is_object()) {
        FailType("an object", in);
    }
}

}  // namespace Detail

}  // namespace Engine::Json
