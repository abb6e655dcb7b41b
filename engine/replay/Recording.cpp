/*
 * Turns the text of a replay into a Recording, one line at a time. Read loads the file into memory
 * and hands it to Parse, which cuts it at each newline and gives the first seven lines to
 * Reader::Header and the later ones to Reader::Event. Both fill the caller's Recording directly,
 * so a failed parse leaves in it whatever was stored before the bad line. The first failure stops
 * the parse, and its message carries the line number that Parse set last.
 */
#include "engine/replay/Recording.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string_view>

#include "engine/core/CharConv.h"
#include "engine/io/Json.h"
#include "engine/replay/ReplayFormat.h"
#include "engine/ui/Input.h"
#include "engine/ui/KeyShortcut.h"

namespace Engine {

namespace {

// Splits off the next word (up to a space); the rest stays in `line`.
std::string_view NextWord(std::string_view& line) {
    // "p 0 5.5 9" gives "p" and leaves "0 5.5 9". With no space, substr(0, npos) takes the whole
    // line and nothing is left. Two spaces in a row give an empty word, which Number refuses.
    const size_t space = line.find(' ');
    const std::string_view word = line.substr(0, space);
    line = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
    return word;
}

// Succeeds only when the whole text is the number: "12" is taken, while "12x" stops before the end
// and is refused, as is empty text.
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

// Writes straight into the Recording and the error string it refers to, so both, and the text
// behind the name, must outlive it.
class Reader {
  public:
    Reader(std::string_view name, Recording& out, std::string& error)
        : name_(name), out_(out), error_(error) {}

    // The line's position decides which key it must start with, so header lines cannot be swapped,
    // dropped or repeated. kKeys must keep the order of the switch cases below, and its length
    // must match kHeaderLines in Parse.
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
                // The rest of the line is kept whole, so a version may hold spaces or be empty.
                h.gameVersion = std::string(rest);
                return true;
            case 2:
                return Number(rest, h.seed) || Fail("the seed is not a whole number");
            case 3:
                h.contentHash = std::string(rest);
                return !rest.empty() || Fail("the content hash is missing");
            case 4:
                // NextWord removes each number as it is read, so the check for an empty rest
                // refuses a third value: "canvas 1080 1920 2" leaves "2".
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
        // Frames start at 1, which leaves 0 free to mean "no end line" in endFrame.
        if (!Number(NextWord(rest), frame) || frame < 1) {
            return Fail("the line does not start with a frame number");
        }
        if (frame > ReplayFormat::kLastFrame) {
            return Fail("frame " + std::to_string(frame) + " is past the longest session (" +
                        std::to_string(ReplayFormat::kLastFrame) + " frames)");
        }
        // Equal frames pass, because one frame may have a step, a digest and several inputs. Once
        // "end" has set endFrame, even a line for the same frame is refused.
        if (frame < out_.lastFrame || out_.endFrame != 0) {
            return Fail(out_.endFrame != 0 ? "a line after the end" : "frames out of order");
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
                // Refuses a part with no "=" and one with no code before it, such as "=0000002a".
                if (eq == 0 || eq == std::string_view::npos) {
                    return Fail("a state part is not code=hash");
                }
                const std::string_view hex = part.substr(eq + 1);
                auto [p, ec] = Engine::FromChars(hex.data(), hex.data() + hex.size(), hash, 16);
                // The length is checked as well, since "2a" would read as a number although
                // RecordingWriter pads it to "0000002a".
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
            // The highest key number accepted. The file stores the enum's number, so renumbering
            // either enum changes what existing recordings mean.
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
        // operator[] creates the frame's list on its first input, and push_back keeps the order of
        // the file. Steps, digests and the end line have already returned above.
        out_.inputs[frame].push_back(std::move(input));
        return true;
    }

    void SetLine(size_t number) { lineNumber_ = number; }

  private:
    // Returns false so that a check can be written as "test || Fail(reason)".
    bool Fail(const std::string& what) {
        error_ = std::string(name_) + " line " + std::to_string(lineNumber_) + ": " + what;
        return false;
    }

    std::string_view name_;
    Recording& out_;
    std::string& error_;
    size_t lineNumber_ = 0;
};

}  // namespace

bool Recording::Read(const std::filesystem::path& file, Recording& out, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open " + file.string();
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        error = "cannot read " + file.string();
        return false;
    }
    // Both temporary strings live until Parse returns, which is as long as the Reader inside it
    // needs its views.
    return Parse(text.str(), file.string(), out, error);
}

bool Recording::Parse(std::string_view text, std::string_view name, Recording& out,
                      std::string& error) {
    out = Recording{};
    Reader reader(name, out, error);
    constexpr size_t kHeaderLines = 7;
    size_t index = 0;
    while (!text.empty()) {
        const size_t newline = text.find('\n');
        if (newline == std::string_view::npos) {
            break;  // cut short in the middle of a line: what came before stands
        }
        const std::string_view line = text.substr(0, newline);
        text.remove_prefix(newline + 1);
        reader.SetLine(index + 1);
        const bool ok = index < kHeaderLines ? reader.Header(index, line) : reader.Event(line);
        if (!ok) {
            return false;
        }
        ++index;
    }
    // Text cut off after its third line gives "(3 of 7 lines)", and empty text gives 0 of 7. A
    // whole header with no events after it is accepted.
    if (index < kHeaderLines) {
        reader.SetLine(index + 1);
        error = std::string(name) + ": the header is incomplete (" + std::to_string(index) +
                " of " + std::to_string(kHeaderLines) + " lines)";
        return false;
    }
    return true;
}

}  // namespace Engine
