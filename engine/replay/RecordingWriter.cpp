/*
 * Writes a session as text that Recording::Parse can read: the constructor opens the file and
 * writes the seven header lines, then each event goes out through Line. Frames must not go
 * backwards and nothing may follow End; the writer does not check this, but the reader refuses
 * such a file. Failures are not thrown: the first is kept in error_, and while out_ is null Line
 * drops what it is given.
 */
#include "engine/replay/RecordingWriter.h"

#include <cerrno>
#include <charconv>
#include <cstring>

#include "engine/core/CharConv.h"
#include "engine/io/Json.h"
#include "engine/replay/ReplayFormat.h"

namespace Engine {

namespace {

void Append(std::string& out, float value) {
    char buffer[32];
    auto [end, ec] = Engine::ToChars(buffer, buffer + sizeof buffer, value);
    out += ' ';
    out.append(buffer, end);
}

// An int converts equally well to float and to int64_t, so callers holding an int must cast it to
// pick an overload.
void Append(std::string& out, int64_t value) {
    out += ' ';
    out += std::to_string(value);
}

}  // namespace

RecordingWriter::RecordingWriter(const std::filesystem::path& file, const ReplayHeader& header)
    : file_(file) {
    out_ = std::fopen(file.c_str(), "wb");
    if (!out_) {
        Fail("cannot create");
        return;
    }
    std::string text;
    text += std::string(ReplayFormat::kMagic) + " " + std::to_string(header.formatVersion) + "\n";
    text += "game " + header.gameVersion + "\n";
    text += "seed " + std::to_string(header.seed) + "\n";
    text += "content " + header.contentHash + "\n";
    text += "canvas " + std::to_string(header.canvasWidth) + " " +
            std::to_string(header.canvasHeight) + "\n";
    // The reader accepts only a JSON object here, so empty progress is written as "{}".
    text += "progress " + (header.progress.empty() ? std::string("{}") : header.progress) + "\n";
    text += "frames\n";
    if (std::fwrite(text.data(), 1, text.size(), out_) != text.size()) {
        Fail("cannot write to");
    }
    Flush();
}

RecordingWriter::~RecordingWriter() {
    Close();
}

void RecordingWriter::Close() {
    if (out_ && std::fclose(out_) != 0) {
        Fail("cannot close");
    }
    // fclose ends the stream even when it fails, so the pointer is dropped either way and a second
    // Close, such as the destructor's, does nothing.
    out_ = nullptr;
}

void RecordingWriter::Line(int64_t frame, std::string_view rest) {
    if (!out_) {
        return;
    }
    line_ = std::to_string(frame);
    line_ += ' ';
    line_ += rest;
    line_ += '\n';
    if (std::fwrite(line_.data(), 1, line_.size(), out_) != line_.size()) {
        Fail("cannot write to");
    }
}

void RecordingWriter::Step(int64_t frame, int64_t microseconds) {
    Line(frame, "t " + std::to_string(microseconds));
}

void RecordingWriter::Input(int64_t frame, const RecordedInput& input) {
    using Kind = RecordedInput::Kind;
    // Indexed by Kind, so the letters must follow the enum's order: Text is 6 and gives 'x'.
    static constexpr char kLetters[] = {'p', 'r', 'm', 'w', 'k', 'e', 'x'};
    std::string rest(1, kLetters[static_cast<int>(input.kind)]);
    switch (input.kind) {
        case Kind::Press:
        case Kind::Release:
        case Kind::Move:
            Append(rest, static_cast<int64_t>(input.pointerId));
            Append(rest, input.position.x);
            Append(rest, input.position.y);
            break;
        case Kind::Wheel:
            Append(rest, input.position.x);
            Append(rest, input.position.y);
            Append(rest, input.wheel.x);
            Append(rest, input.wheel.y);
            break;
        case Kind::Shortcut:
        case Kind::EditKey:
            Append(rest, static_cast<int64_t>(input.key));
            break;
        case Kind::Text:
            rest += ' ';
            // Escapes line breaks, which would otherwise end the line early, and replaces invalid
            // UTF-8 instead of throwing.
            rest +=
                Json::Value(input.text).dump(-1, ' ', false, Json::Value::error_handler_t::replace);
            break;
    }
    Line(frame, rest);
}

void RecordingWriter::Digest(int64_t frame, const StateDigest& digest) {
    std::string rest = "h";
    char hex[9];
    for (const StateDigest::Part& part : digest.Parts()) {
        // Pads to the eight digits the reader insists on: 0x2a becomes "0000002a", which fills the
        // nine bytes with its terminator.
        std::snprintf(hex, sizeof hex, "%08x", part.hash);
        rest += ' ';
        rest += part.code;
        rest += '=';
        rest += hex;
    }
    Line(frame, rest);
}

void RecordingWriter::End(int64_t frame) {
    Line(frame, "end");
    Flush();
}

void RecordingWriter::Flush() {
    if (out_ && std::fflush(out_) != 0) {
        Fail("cannot write to");
    }
}

void RecordingWriter::Fail(std::string_view what) {
    // Keeps the first reason only. errno is read here, so call this straight after the call that
    // failed.
    if (error_.empty()) {
        error_ = std::string(what) + " " + file_.string() + ": " + std::strerror(errno);
    }
}

}  // namespace Engine
