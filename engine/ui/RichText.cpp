/*
 * Splits marked-up text into runs of one style in a single scan from left to right. Open tags sit
 * on a stack, and the style is rebuilt from the whole stack whenever a tag takes effect, so
 * closing a tag brings back what the remaining ones ask for. Anything that is not a known,
 * well-formed tag stays in the text as written. Colour values in tags go through the same
 * ParseColor that callers can use directly.
 */
#include "engine/ui/RichText.h"

#include "engine/core/CharConv.h"

#include <cctype>
#include <charconv>
#include <cstdint>

namespace Engine::Ui {

namespace {

struct NamedColor {
    const char* name;
    uint32_t rgba;
};

// The colour names markup may use; the values are the usual web colours.
constexpr NamedColor kNamedColors[] = {
    {"red", 0xFF0000FF},     {"green", 0x008000FF},  {"blue", 0x0000FFFF},
    {"white", 0xFFFFFFFF},   {"black", 0x000000FF},  {"yellow", 0xFFFF00FF},
    {"cyan", 0x00FFFFFF},    {"aqua", 0x00FFFFFF},   {"magenta", 0xFF00FFFF},
    {"fuchsia", 0xFF00FFFF}, {"orange", 0xFFA500FF}, {"purple", 0x800080FF},
    {"grey", 0x808080FF},    {"gray", 0x808080FF},   {"lime", 0x00FF00FF},
    {"brown", 0xA52A2AFF},   {"navy", 0x000080FF},   {"teal", 0x008080FF},
    {"maroon", 0x800000FF},  {"olive", 0x808000FF},  {"silver", 0xC0C0C0FF},
    {"pink", 0xFFC0CBFF},    {"gold", 0xFFD700FF},   {"clear", 0x00000000},
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        // The casts are needed because std::tolower is undefined for negative char values other
        // than EOF.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// Red is the highest byte and alpha the lowest: 0xFFA500FF becomes 1, 165/255, 0, 1.
glm::vec4 FromRgba(uint32_t v) {
    return glm::vec4(((v >> 24) & 0xFF) / 255.0f, ((v >> 16) & 0xFF) / 255.0f,
                     ((v >> 8) & 0xFF) / 255.0f, (v & 0xFF) / 255.0f);
}

enum class TagKind { Color, Bold, Italic, Size };

struct OpenTag {
    TagKind kind;
    glm::vec4 color{1.0f};
    float size = 0.0f;
};

// For a closing tag only the kind in `open` is filled in; its colour and size keep their defaults.
struct Tag {
    bool closing = false;
    OpenTag open{TagKind::Bold};
};

// Strips one matching pair only. The length check keeps a lone quote from serving as both the
// first and the last character.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        return v.substr(1, v.size() - 2);
    }
    return v;
}

// Reads the inside of <...>; false when it is not a tag we know, written well.
bool ReadTag(std::string_view inside, Tag& tag) {
    if (!inside.empty() && inside.front() == '/') {
        tag.closing = true;
        inside.remove_prefix(1);
        if (EqualsIgnoreCase(inside, "b")) {
            tag.open.kind = TagKind::Bold;
        } else if (EqualsIgnoreCase(inside, "i")) {
            tag.open.kind = TagKind::Italic;
        } else if (EqualsIgnoreCase(inside, "color")) {
            tag.open.kind = TagKind::Color;
        } else if (EqualsIgnoreCase(inside, "size")) {
            tag.open.kind = TagKind::Size;
        } else {
            return false;
        }
        return true;
    }
    if (EqualsIgnoreCase(inside, "b")) {
        tag.open.kind = TagKind::Bold;
        return true;
    }
    if (EqualsIgnoreCase(inside, "i")) {
        tag.open.kind = TagKind::Italic;
        return true;
    }
    const size_t eq = inside.find('=');
    if (eq == std::string_view::npos) {
        return false;
    }
    // Nothing is trimmed, so a space before the equals sign becomes part of the name and the tag
    // is refused.
    const std::string_view name = inside.substr(0, eq);
    const std::string_view value = Unquote(inside.substr(eq + 1));
    if (EqualsIgnoreCase(name, "color")) {
        tag.open.kind = TagKind::Color;
        return ParseColor(value, tag.open.color);
    }
    if (EqualsIgnoreCase(name, "size")) {
        float size = 0;
        const auto [end, ec] = Engine::FromChars(value.data(), value.data() + value.size(), size);
        // The number must fill the whole value, so 12px is refused. Writing the test as !(size >
        // 0) turns away NaN along with zero and negative sizes.
        if (ec != std::errc() || end != value.data() + value.size() || !(size > 0)) {
            return false;
        }
        tag.open.kind = TagKind::Size;
        tag.open.size = size;
        return true;
    }
    return false;
}

// Goes from the outermost tag to the innermost, so the last colour or size wins, while bold and
// italic can only be switched on.
TextRun StyleOf(const std::vector<OpenTag>& stack) {
    TextRun run;
    for (const OpenTag& t : stack) {
        switch (t.kind) {
            case TagKind::Color:
                run.color = t.color;
                run.hasColor = true;
                break;
            case TagKind::Bold:
                run.bold = true;
                break;
            case TagKind::Italic:
                run.italic = true;
                break;
            case TagKind::Size:
                run.size = t.size;
                break;
        }
    }
    return run;
}

bool SameStyle(const TextRun& a, const TextRun& b) {
    // Colours matter only when both runs have one; otherwise the stored value is ignored.
    return a.hasColor == b.hasColor && (!a.hasColor || a.color == b.color) && a.size == b.size &&
           a.bold == b.bold && a.italic == b.italic;
}

}  // namespace

// Leaves `out` untouched when it returns false.
bool ParseColor(std::string_view text, glm::vec4& out) {
    if (!text.empty() && text.front() == '#') {
        const std::string_view hex = text.substr(1);
        // Filled only as far as the text reaches, at most eight entries. The switch on the length
        // below reads just the entries that were filled, and longer text ends in its default case.
        int digits[8];
        for (size_t i = 0; i < hex.size() && i < 8; ++i) {
            digits[i] = HexDigit(hex[i]);
            if (digits[i] < 0) {
                return false;
            }
        }
        // Two digits make one byte: 80 gives 8 * 16 + 0 = 128, or 128/255.
        const auto channel = [&](int i) {
            return (digits[2 * i] * 16 + digits[2 * i + 1]) / 255.0f;
        };
        // Multiplying by 17 repeats the digit: 8 becomes 136, the same as 88, and f becomes 255.
        const auto shortChannel = [&](int i) { return digits[i] * 17 / 255.0f; };
        switch (hex.size()) {
            case 3:
                out = glm::vec4(shortChannel(0), shortChannel(1), shortChannel(2), 1.0f);
                return true;
            case 4:
                out = glm::vec4(shortChannel(0), shortChannel(1), shortChannel(2), shortChannel(3));
                return true;
            case 6:
                out = glm::vec4(channel(0), channel(1), channel(2), 1.0f);
                return true;
            case 8:
                out = glm::vec4(channel(0), channel(1), channel(2), channel(3));
                return true;
            default:
                return false;
        }
    }
    for (const NamedColor& c : kNamedColors) {
        if (EqualsIgnoreCase(text, c.name)) {
            out = FromRgba(c.rgba);
            return true;
        }
    }
    return false;
}

void ParseRichText(std::string_view text, std::vector<TextRun>& out) {
    out.clear();
    std::vector<OpenTag> stack;
    TextRun current = StyleOf(stack);
    // Must run before `current` takes a new style, since the gathered text belongs to the old one.
    // Tags around nothing leave no run: a<b></b>c ends as the single run ac, because the second
    // piece matches the style of the first.
    const auto flush = [&]() {
        if (current.text.empty()) {
            return;
        }
        if (!out.empty() && SameStyle(out.back(), current)) {
            out.back().text += current.text;
        } else {
            out.push_back(current);
        }
        current.text.clear();
    };
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '<') {
            const size_t close = text.find('>', i + 1);
            Tag tag;
            if (close != std::string_view::npos &&
                ReadTag(text.substr(i + 1, close - i - 1), tag)) {
                bool applied = true;
                if (tag.closing) {
                    applied = false;
                    // Searches from the innermost tag and removes just the one found, so tags may
                    // overlap: in <b><i>x</b>y</i> the y is still italic.
                    for (size_t k = stack.size(); k-- > 0;) {
                        if (stack[k].kind == tag.open.kind) {
                            stack.erase(stack.begin() + static_cast<std::ptrdiff_t>(k));
                            applied = true;
                            break;
                        }
                    }
                } else {
                    stack.push_back(tag.open);
                }
                // A closing tag with no open partner is not applied and falls through to be kept
                // as text.
                if (applied) {
                    flush();
                    TextRun next = StyleOf(stack);
                    current = std::move(next);
                    i = close + 1;
                    continue;
                }
            }
        }
        // Only this one character is taken, so a tag may start right after a stray bracket: <<b>x
        // gives a plain < and then a bold x.
        current.text += c;
        ++i;
    }
    // Emits the text after the last tag; tags still open at the end need no closing.
    flush();
}

std::vector<TextRun> ParseRichText(std::string_view text) {
    std::vector<TextRun> runs;
    ParseRichText(text, runs);
    return runs;
}

// Goes through the full parse, so it drops exactly the tags that ParseRichText applies: 2 < 3
// <b>x</b> becomes 2 < 3 x.
std::string StripRichText(std::string_view text) {
    std::string plain;
    for (const TextRun& run : ParseRichText(text)) {
        plain += run.text;
    }
    return plain;
}

}  // namespace Engine::Ui
