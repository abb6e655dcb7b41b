/*
 * Sends every log line through one replaceable sink shared by the whole process. A LogCapture
 * swaps itself in as that sink, stores the lines it receives and can forward them to the sink it
 * displaced. Its destructor puts that sink back, so nested captures must end in reverse order of
 * creation.
 */
#include "engine/core/Log.h"

#include "engine/core/ProcessReset.h"

#include <cstdio>

namespace Engine {

namespace {
Log::Sink& CurrentSink() {
    // Local to the function so that it is constructed on first use, even when another file logs
    // during static initialisation.
    static Log::Sink sink = &Log::DefaultSink;
    return sink;
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    // An empty sink drops the line.
    if (auto& sink = CurrentSink()) {
        sink(level, text);
    }
}

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

std::string_view Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void Log::DefaultSink(LogLevel level, std::string_view text) {
    std::string_view name = LevelName(level);
    // The precision limits each print to the view's length, since a string_view need not end in a
    // null character.
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(name.size()), name.data(),
                 static_cast<int>(text.size()), text.data());
}

LogCapture::LogCapture(bool passThrough) : passThrough_(passThrough) {
    // The sink holds a pointer to this object, so the capture must stay at one address while
    // installed.
    previous_ = Log::SetSink([this](LogLevel level, std::string_view text) {
        entries_.push_back({level, std::string(text)});
        if (passThrough_ && previous_) {
            previous_(level, text);
        }
    });
}

LogCapture::~LogCapture() {
    Log::SetSink(std::move(previous_));
}

size_t LogCapture::Count(LogLevel level, std::string_view text) const {
    size_t n = 0;
    for (const auto& e : entries_) {
        // An empty `text` is found in every string, so it counts all the lines at `level`.
        if (e.level == level && e.text.find(text) != std::string::npos) {
            ++n;
        }
    }
    return n;
}

size_t LogCapture::Count(LogLevel level) const {
    size_t n = 0;
    for (const auto& e : entries_) {
        n += e.level == level ? 1 : 0;
    }
    return n;
}

bool LogCapture::Contains(std::string_view text) const {
    for (const auto& e : entries_) {
        if (e.text.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

namespace {

// A fresh process's state, for tests (see ProcessReset).
const ProcessReset kReset("Log", ProcessReset::Stage::Services,
                          [] { Log::SetSink(&Log::DefaultSink); });

}  // namespace

}  // namespace Engine
