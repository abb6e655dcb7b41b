/*
 * Turns a content folder into a GameContent by running the registered loaders in list order, each
 * given the same object to fill. A loader can call back into ReadFile, which parses a file, notes
 * it as loaded and hands the root value to the loader's reader. Problems go to the shared report
 * instead of stopping the run, so the returned content may be incomplete and the report has to be
 * consulted.
 */
#include "game/gameplay/data/ContentLoad.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "game/gameplay/data/ContentLoaders.h"

namespace Korvex {

namespace {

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
    // A failed size query returns the largest uintmax_t, which would look like a huge file;
    // testing ec drops that result and leaves it to the open below to report a cause.
    if (auto problem = Engine::Json::SizeProblem(std::filesystem::file_size(path, ec));
        problem && !ec) {
        file.Fault("(file)", "is " + *problem);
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
    Engine::Json::ParseFailure failure;
    if (Engine::Json::Parse(buffer.str(), out, failure)) {
        return true;
    }
    file.Fault(failure.position.empty() ? "(file)" : std::move(failure.position),
               "not valid JSON: " + failure.problem);
    return false;
}

}  // namespace

bool ContentLoad::ReadFile(std::string_view file,
                           const std::function<void(const ContentValue&)>& read) {
    ContentFile contentFile(*report_, std::string(file));
    // The reader gets pointers to these two locals, so it must not keep a ContentValue after it
    // returns.
    Engine::Json::Value root;
    if (!ReadJson(dir_ / std::filesystem::path(std::string(file)), contentFile, root)) {
        return false;
    }
    // Noted before the reader runs, so the file counts as loaded even when its reader throws.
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
    std::error_code ec;
    if (!std::filesystem::is_directory(dir_, ec)) {
        // One fault for the folder rather than one per file it should hold.
        report_->Add(dir_.string(), "(folder)",
                     "the content folder is not there (--content names another)");
        return content;
    }
    // Each loader has its own try: one that throws leaves what it had already filled in, and the
    // loaders after it still run.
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
