#include "game/gameplay/data/ContentLoad.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "game/gameplay/data/ContentLoaders.h"

namespace Korvex {

namespace {

// nlohmann's messages read "[json.exception.parse_error.101] parse error at line 3, column 7:
// syntax error ..."; the position becomes the fault's path and the rest its message.
struct ParseProblem {
    std::string position;
    std::string message;
};

ParseProblem SplitParseError(const char* what, const std::string& text, std::size_t byte) {
    std::string_view rest(what);
    if (rest.starts_with("[json.exception.")) {
        const auto end = rest.find("] ");
        if (end != std::string_view::npos) {
            rest.remove_prefix(end + 2);
        }
    }
    ParseProblem problem;
    constexpr std::string_view kAt = "parse error at ";
    if (rest.starts_with(kAt)) {
        const auto colon = rest.find(": ");
        if (colon != std::string_view::npos) {
            problem.position = std::string(rest.substr(kAt.size(), colon - kAt.size()));
            rest.remove_prefix(colon + 2);
        }
    }
    if (problem.position.empty()) {
        // Count the position ourselves from the byte offset (1-based) of the last byte read.
        const std::size_t end = std::min(byte > 0 ? byte - 1 : 0, text.size());
        std::size_t line = 1;
        std::size_t lineStart = 0;
        for (std::size_t i = 0; i < end; ++i) {
            if (text[i] == '\n') {
                ++line;
                lineStart = i + 1;
            }
        }
        problem.position =
            "line " + std::to_string(line) + ", column " + std::to_string(end - lineStart + 1);
    }
    problem.message = std::string(rest);
    return problem;
}

// Reads and parses one file; every failure is one fault.
bool ReadJson(const std::filesystem::path& path, ContentFile& file, Engine::Json::Value& out) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        file.Fault("(file)", "file not found (looked for " + path.string() + ")");
        return false;
    }
    if (std::filesystem::is_directory(path, ec)) {
        file.Fault("(file)", path.string() + " is a folder, not a file");
        return false;
    }
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        file.Fault("(file)", "cannot be opened (" + std::string(std::strerror(errno)) + ")");
        return false;
    }
    std::ostringstream buffer;
    buffer << stream.rdbuf();
    if (stream.bad()) {
        file.Fault("(file)", "cannot be read (" + std::string(std::strerror(errno)) + ")");
        return false;
    }
    const std::string text = buffer.str();
    try {
        out = Engine::Json::Value::parse(text);
        return true;
    } catch (const Engine::Json::Value::parse_error& e) {
        ParseProblem problem = SplitParseError(e.what(), text, e.byte);
        file.Fault(std::move(problem.position), "not valid JSON: " + problem.message);
    } catch (const std::exception& e) {
        file.Fault("(file)", std::string("not valid JSON: ") + e.what());
    }
    return false;
}

}  // namespace

bool ContentLoad::ReadFile(std::string_view file,
                           const std::function<void(const ContentValue&)>& read) {
    ContentFile contentFile(*report_, std::string(file));
    Engine::Json::Value root;
    if (!ReadJson(dir_ / std::filesystem::path(std::string(file)), contentFile, root)) {
        return false;
    }
    loaded_.emplace(file);
    try {
        read(ContentValue(contentFile, root, ""));
    } catch (const std::exception& e) {
        // A reader should report and go on; one that throws still must not take the program
        // down, and its fault must not be lost.
        contentFile.Fault("(file)", std::string("could not be read: ") + e.what());
    }
    return true;
}

std::shared_ptr<GameContent> ContentLoad::Run() {
    auto content = std::make_shared<GameContent>();
    for (const ContentLoaderEntry& entry : ContentLoaders()) {
        try {
            entry.load(*this, *content);
        } catch (const std::exception& e) {
            report_->Add(entry.name, "(file)", std::string("could not be loaded: ") + e.what());
        }
    }
    return content;
}

}  // namespace Korvex
