#include "engine/replay/Recording.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/core/CharConv.h"
#include "engine/io/Json.h"
#include "engine/replay/ReplayFormat.h"
#include "engine/ui/Input.h"
#include "engine/ui/KeyShortcut.h"

namespace Engine {

namespace {

// Splits off the next word (up to a space); the rest stays in `line`.
std::string_view NextWord(std::string_view& line) {
    const size_t space = line.find(' ');
    const std::string_view word = line.substr(0, space);
    line = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
    return word;
}

template <class T>
bool Number(std::string_view text, T& out) {
    if (text.empty()) {
        return false;
    }
    const char* end = text.data() + text.size();
    auto [p, ec] = Engine::FromChars(text.data(), end, out);
    return ec == std::errc() && p == end;
}

// Finite numbers only: "nan" and "inf" read as numbers, but no pointer is ever there.
bool Vec(std::string_view& line, glm::vec2& out) {
    return Number(NextWord(line), out.x) && Number(NextWord(line), out.y) && std::isfinite(out.x) &&
           std::isfinite(out.y);
}

class Reader {
  public:
    Reader(std::string_view name, Recording& out, std::string& error)
        : name_(name), out_(out), error_(error) {}

    bool Header(size_t index, std::string_view line) {
        static constexpr std::string_view kKeys[] = {
            ReplayFormat::kMagic, "game", "seed", "content", "canvas", "progress", "frames"};
        std::string_view rest = line;
        const std::string_view key = NextWord(rest);
        if (index >= std::size(kKeys) || key != kKeys[index]) {
            return index == 0 ? Fail("not a replay (it does not start with \"" +
                                     std::string(ReplayFormat::kMagic) + "\")")
                              : Fail("expected \"" + std::string(kKeys[index]) + "\"");
        }
        ReplayHeader& h = out_.header;
        switch (index) {
            case 0:
                return Number(rest, h.formatVersion) || Fail("the format version is not a number");
            case 1:
                h.gameVersion = std::string(rest);
                return true;
            case 2:
                return Number(rest, h.seed) || Fail("the seed is not a whole number");
            case 3:
                h.contentHash = std::string(rest);
                return !rest.empty() || Fail("the content hash is missing");
            case 4:
                return (Number(NextWord(rest), h.canvasWidth) &&
                        Number(NextWord(rest), h.canvasHeight) && rest.empty() &&
                        h.canvasWidth > 0 && h.canvasHeight > 0) ||
                       Fail("the canvas size is not two positive numbers");
            case 5: {
                Json::Value progress;
                if (!Json::Parse(rest, progress) || !progress.is_object()) {
                    return Fail("the stored progress is not a JSON object");
                }
                h.progress = std::string(rest);
                return true;
            }
            default:
                return rest.empty() || Fail("unexpected text after \"frames\"");
        }
    }

    bool Event(std::string_view line) {
        std::string_view rest = line;
        int64_t frame = 0;
        if (!Number(NextWord(rest), frame) || frame < 1) {
            return Fail("the line does not start with a frame number");
        }
        if (frame > ReplayFormat::kLastFrame) {
            return Fail("frame " + std::to_string(frame) + " is past the longest session (" +
                        std::to_string(ReplayFormat::kLastFrame) + " frames)");
        }
        if (frame < out_.lastFrame || out_.endFrame != 0) {
            return Fail(out_.endFrame != 0 ? "a line after the end" : "frames out of order");
        }
        if (frame - out_.lastFrame > ReplayFormat::kLongestGap) {
            return Fail("frame " + std::to_string(frame) + " lies more than ten minutes (" +
                        std::to_string(ReplayFormat::kLongestGap) +
                        " frames) after the line before it; no recording leaves such a gap");
        }
        out_.lastFrame = frame;
        const std::string_view kind = NextWord(rest);
        RecordedInput input;
        if (kind == "t") {
            int64_t micros = 0;
            if (!Number(rest, micros) || micros < 0 || micros > ReplayFormat::kLongestStep) {
                return Fail("the time step is not a whole number of microseconds");
            }
            out_.stepMicroseconds[frame] = micros;
            return true;
        } else if (kind == "h") {
            StateDigest& digest = out_.digests[frame];
            digest.Clear();
            while (!rest.empty()) {
                const std::string_view part = NextWord(rest);
                const size_t eq = part.find('=');
                uint32_t hash = 0;
                if (eq == 0 || eq == std::string_view::npos) {
                    return Fail("a state part is not code=hash");
                }
                const std::string_view hex = part.substr(eq + 1);
                auto [p, ec] = Engine::FromChars(hex.data(), hex.data() + hex.size(), hash, 16);
                if (ec != std::errc() || p != hex.data() + hex.size() || hex.size() != 8) {
                    return Fail("a state hash is not 8 hex digits");
                }
                digest.Add(std::string(part.substr(0, eq)), hash);
            }
            return true;
        } else if (kind == "end") {
            out_.endFrame = frame;
            return rest.empty() || Fail("unexpected text after \"end\"");
        } else if (kind == "p" || kind == "r" || kind == "m") {
            input.kind = kind == "p"   ? RecordedInput::Kind::Press
                         : kind == "r" ? RecordedInput::Kind::Release
                                       : RecordedInput::Kind::Move;
            if (!Number(NextWord(rest), input.pointerId) || !Vec(rest, input.position) ||
                !rest.empty()) {
                return Fail("a pointer event needs a pointer id and a position");
            }
        } else if (kind == "w") {
            input.kind = RecordedInput::Kind::Wheel;
            if (!Vec(rest, input.position) || !Vec(rest, input.wheel) || !rest.empty()) {
                return Fail("a wheel event needs a position and steps");
            }
        } else if (kind == "k" || kind == "e") {
            input.kind = kind == "k" ? RecordedInput::Kind::Shortcut : RecordedInput::Kind::EditKey;
            const int last = kind == "k" ? static_cast<int>(Ui::ShortcutKey::Digit3)
                                         : static_cast<int>(Ui::TextKey::Escape);
            if (!Number(rest, input.key) || input.key < 0 || input.key > last) {
                return Fail("a key event needs the number of a known key");
            }
        } else if (kind == "x") {
            input.kind = RecordedInput::Kind::Text;
            Json::Value text;
            if (!Json::Parse(rest, text) || !text.is_string()) {
                return Fail("typed text is not a JSON string");
            }
            input.text = text.get<std::string>();
        } else {
            return Fail("unknown event \"" + std::string(kind) + "\"");
        }
        out_.inputs[frame].push_back(std::move(input));
        return true;
    }

    void SetLine(size_t number) { lineNumber_ = number; }

  private:
    bool Fail(const std::string& what) {
        error_ = std::string(name_) + " line " + std::to_string(lineNumber_) + ": " + what;
        return false;
    }

    std::string_view name_;
    Recording& out_;
    std::string& error_;
    size_t lineNumber_ = 0;
};

// Hands a replay's text to the reader line by line, from memory or from a file read in pieces.
class LineFeed {
  public:
    LineFeed(std::string_view name, Recording& out, std::string& error)
        : name_(name), reader_(name, out, error), error_(error) {}

    // One whole line, without its line end.
    bool Line(std::string_view line) {
        reader_.SetLine(index_ + 1);
        const bool ok = index_ < kHeaderLines ? reader_.Header(index_, line) : reader_.Event(line);
        ++index_;
        return ok;
    }
    // A last line without its line end (cut short while it was written) is left out.
    bool End() {
        if (index_ < kHeaderLines) {
            error_ = std::string(name_) + ": the header is incomplete (" + std::to_string(index_) +
                     " of " + std::to_string(kHeaderLines) + " lines)";
            return false;
        }
        return true;
    }

  private:
    static constexpr size_t kHeaderLines = 7;
    std::string_view name_;
    Reader reader_;
    std::string& error_;
    size_t index_ = 0;
};

}  // namespace

bool Recording::Read(const std::filesystem::path& file, Recording& out, std::string& error) {
    out = Recording{};
    const std::string name = file.string();
    // Not blocking: a pipe with no writer would otherwise hold the open forever.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = "cannot open " + name + ": " + std::strerror(errno);
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = name + (S_ISDIR(info.st_mode) ? " is a directory" : " is not a regular file") +
                ", not a replay";
        ::close(fd);
        return false;
    }
    if (static_cast<uint64_t>(info.st_size) > ReplayFormat::kLargestFile) {
        error = name + " is " + std::to_string(info.st_size >> 20) +
                " MiB, larger than any replay (at most " +
                std::to_string(ReplayFormat::kLargestFile >> 20) + " MiB)";
        ::close(fd);
        return false;
    }
    LineFeed feed(name, out, error);
    std::string pending;  // the start of a line whose end is not read yet
    std::vector<char> buffer(1 << 16);
    uint64_t total = 0;
    for (;;) {
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            error = "cannot read " + name + ": " + std::strerror(errno);
            ::close(fd);
            return false;
        }
        if (n == 0) {
            break;
        }
        // A file that grows while it is read is held to the same limit.
        total += static_cast<uint64_t>(n);
        if (total > ReplayFormat::kLargestFile) {
            error = name + " is larger than any replay (at most " +
                    std::to_string(ReplayFormat::kLargestFile >> 20) + " MiB)";
            ::close(fd);
            return false;
        }
        std::string_view chunk(buffer.data(), static_cast<size_t>(n));
        for (size_t newline; (newline = chunk.find('\n')) != std::string_view::npos;) {
            bool ok;
            if (pending.empty()) {
                ok = feed.Line(chunk.substr(0, newline));
            } else {
                pending.append(chunk.substr(0, newline));
                ok = feed.Line(pending);
                pending.clear();
            }
            if (!ok) {
                ::close(fd);
                return false;
            }
            chunk.remove_prefix(newline + 1);
        }
        pending.append(chunk);
    }
    ::close(fd);
    return feed.End();
}

bool Recording::Parse(std::string_view text, std::string_view name, Recording& out,
                      std::string& error) {
    out = Recording{};
    LineFeed feed(name, out, error);
    for (size_t newline; (newline = text.find('\n')) != std::string_view::npos;) {
        if (!feed.Line(text.substr(0, newline))) {
            return false;
        }
        text.remove_prefix(newline + 1);
    }
    return feed.End();
}

}  // namespace Engine
