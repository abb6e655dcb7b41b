/*
 * Turns styled text runs into positioned textures and keeps the result for as long as it is asked
 * for. A request is packed into a byte key; on a miss the runs are broken into lines, at several
 * trial sizes when best fit is on, and each piece is then rendered. The scratch lines and the key
 * buffer are members reused by every call, so a layout is finished before the next one starts. The
 * frame counter, advanced once per frame, dates each use and decides when textures go.
 */
#include "engine/backend/sdl/TextCache.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/core/Saturating.h"

namespace Engine::SdlDetail {

namespace {

constexpr int kMinPixels = 4;
constexpr int kMaxPixels = 400;
constexpr int64_t kKeepFrames = 120;

// Appends the raw bytes of a value to the key. T must be trivially copyable and free of padding,
// since stray padding bytes would make equal values give different keys.
template <class T>
void AppendBytes(std::string& key, const T& value) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    key.append(bytes, sizeof(T));
}

}  // namespace

std::unique_ptr<TextCache> TextCache::Open(SDL_Renderer* renderer,
                                           const std::filesystem::path& font, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(font, ec)) {
        error = "font file not found: " + font.string() +
                " (install fonts-dejavu-core or pass --font FILE)";
        return nullptr;
    }
    std::unique_ptr<TextCache> cache(new TextCache(renderer, font));
    // Opening one size up front shows that the file is a usable font; that font stays in the
    // cache.
    if (!cache->Font(24, false, false)) {
        error = "cannot open the font " + font.string() + ": " + TTF_GetError();
        return nullptr;
    }
    return cache;
}

TextCache::TextCache(SDL_Renderer* renderer, std::filesystem::path font)
    : renderer_(renderer), fontFile_(std::move(font)) {}

// Must run while the renderer and SDL_ttf are still up: destroying the renderer frees its
// textures, and fonts cannot be closed after TTF_Quit.
TextCache::~TextCache() {
    for (auto& [key, layout] : layouts_) {
        for (TextFragment& f : layout.fragments) {
            SDL_DestroyTexture(f.texture);
        }
    }
    for (auto& [key, font] : fonts_) {
        TTF_CloseFont(font);
    }
}

TTF_Font* TextCache::Font(int pixelSize, bool bold, bool italic) {
    pixelSize = std::clamp(pixelSize, kMinPixels, kMaxPixels);
    // The two low bits hold the style, so sizes never collide: 24 plain is 96, 24 bold 97, 24
    // italic 98, 25 plain 100.
    const int key = pixelSize * 4 + (bold ? 1 : 0) + (italic ? 2 : 0);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) {
        return it->second;
    }
    TTF_Font* font = TTF_OpenFont(fontFile_.c_str(), pixelSize);
    if (!font) {
        // A failure is not stored, so the next call tries the file again.
        return nullptr;
    }
    TTF_SetFontStyle(font, (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0));
    fonts_.emplace(key, font);
    return font;
}

int TextCache::RunPixels(const Request& request, const Ui::TextRun& run, float basePixels) const {
    // A run's own size scales with the label's when best fit shrinks or grows it.
    const float labelPixels = request.fontSize * request.pixelsPerUnit;
    float pixels = basePixels;
    if (run.size > 0 && labelPixels > 0) {
        // Example: a 40 unit label at 1.5 pixels per unit is 60 pixels; if best fit tries 30, a
        // run of size 20 becomes 20 * 1.5 * 0.5 = 15 pixels.
        pixels = run.size * request.pixelsPerUnit * (basePixels / labelPixels);
    }
    return std::clamp(static_cast<int>(std::lround(pixels)), kMinPixels, kMaxPixels);
}

// Splits the runs into words and spaces, fills lines from left to right and reports whether the
// result fits the rectangle. The lines are filled even when it does not fit, so the caller can
// still draw them.
bool TextCache::Arrange(const Request& request, float basePixels, std::vector<Line>& lines) {
    for (Line& l : lines) {
        l.pieces.clear();
    }
    size_t lineCount = 0;
    // Reuses a line left from an earlier call before adding one. Adding can move the whole vector,
    // so a pointer to an older line is invalid afterwards and `line` has to be taken from the
    // result.
    auto newLine = [&]() -> Line& {
        if (lineCount == lines.size()) {
            lines.emplace_back();
        }
        Line& l = lines[lineCount++];
        l.pieces.clear();
        l.width = 0;
        l.height = 0;
        l.ascent = 0;
        return l;
    };
    TTF_Font* base =
        Font(std::clamp(static_cast<int>(std::lround(basePixels)), kMinPixels, kMaxPixels),
             request.bold, false);
    if (!base) {
        return true;
    }
    Line* line = &newLine();
    // True while the current line was started by a wrap. Spaces at the start of the text or after
    // a newline are kept; those at a wrap are dropped.
    bool wrapped = false;
    bool overflow = false;
    const std::vector<Ui::TextRun>& runs = *request.runs;
    auto measure = [](TTF_Font* font, const std::string& text) {
        int w = 0, h = 0;
        TTF_SizeUTF8(font, text.c_str(), &w, &h);
        return static_cast<float>(w);
    };
    auto fontOf = [&](size_t r, int& pixels) {
        pixels = RunPixels(request, runs[r], basePixels);
        return Font(pixels, request.bold || runs[r].bold, runs[r].italic);
    };
    auto addPiece = [&](size_t r, const std::string& token, float width, TTF_Font* font,
                        int pixels) {
        if (!line->pieces.empty() && line->pieces.back().run == r) {
            Piece& p = line->pieces.back();
            p.text += token;
            // The joined text is measured as a whole because kerning can make it differ from the
            // sum of its tokens' widths.
            p.width = measure(font, p.text);
        } else {
            Piece p;
            p.run = r;
            p.text = token;
            p.x = line->width;
            p.width = width;
            p.pixelSize = pixels;
            line->pieces.push_back(std::move(p));
        }
        line->width = line->pieces.back().x + line->pieces.back().width;
        line->height = std::max(line->height, static_cast<float>(TTF_FontLineSkip(font)));
        line->ascent = std::max(line->ascent, static_cast<float>(TTF_FontAscent(font)));
    };
    std::string token;
    for (size_t r = 0; r < runs.size(); ++r) {
        const std::string& text = runs[r].text;
        int pixels = 0;
        TTF_Font* font = fontOf(r, pixels);
        if (!font) {
            continue;
        }
        size_t i = 0;
        while (i < text.size()) {
            if (text[i] == '\n') {
                // An empty line takes its height from the run that holds the newline, so blank
                // lines follow that run's size.
                if (line->height == 0) {
                    line->height = static_cast<float>(TTF_FontLineSkip(font));
                    line->ascent = static_cast<float>(TTF_FontAscent(font));
                }
                line = &newLine();
                wrapped = false;
                ++i;
                continue;
            }
            const bool space = text[i] == ' ';
            size_t j = i;
            // A token is a stretch of spaces or of other characters: "ab  cd" gives "ab", two
            // spaces, "cd". Comparing bytes is enough in UTF-8, where a space or newline never
            // occurs inside a longer character.
            while (j < text.size() && text[j] != '\n' && (text[j] == ' ') == space) {
                ++j;
            }
            token.assign(text, i, j - i);
            i = j;
            if (space && wrapped && line->pieces.empty()) {
                continue;  // spaces that caused a wrap do not start the next line
            }
            const float w = measure(font, token);
            // In a 100 pixel box a 30 pixel word after 80 pixels would reach 110, so it wraps. A
            // word too wide for the box stays whole on its own line, which then counts as
            // overflow.
            if (!space && request.wraps && line->width > 0 &&
                line->width + w > request.width + 0.5f) {
                // Trailing spaces of the full line do not count toward its width.
                while (!line->pieces.empty()) {
                    Piece& last = line->pieces.back();
                    const size_t keep = last.text.find_last_not_of(' ');
                    if (keep == std::string::npos) {
                        // A piece of spaces alone goes entirely, and the piece before it is
                        // trimmed next.
                        line->pieces.pop_back();
                        continue;
                    }
                    if (keep + 1 < last.text.size()) {
                        last.text.resize(keep + 1);
                        int p2 = 0;
                        last.width = measure(fontOf(last.run, p2), last.text);
                    }
                    break;
                }
                line->width =
                    line->pieces.empty() ? 0 : line->pieces.back().x + line->pieces.back().width;
                line = &newLine();
                wrapped = true;
            }
            if (space && request.wraps && line->pieces.empty() && wrapped) {
                continue;
            }
            addPiece(r, token, w, font, pixels);
        }
    }
    // Drops lines left over from an earlier, longer layout.
    lines.resize(std::max<size_t>(lineCount, 1));
    float total = 0;
    for (Line& l : lines) {
        if (l.height == 0) {
            l.height = static_cast<float>(TTF_FontLineSkip(base));
            l.ascent = static_cast<float>(TTF_FontAscent(base));
        }
        total += l.height;
        // Half a pixel of slack absorbs rounding: in a box of 200, a width of 200.4 fits and 200.6
        // does not.
        overflow = overflow || l.width > request.width + 0.5f;
    }
    return !overflow && total <= request.height + 0.5f;
}

// The returned reference survives later insertions into the map, but not the EndFrame that drops
// the layout.
const TextLayout& TextCache::Layout(const Request& request) {
    key_.clear();
    AppendBytes(key_, request.pixelsPerUnit);
    AppendBytes(key_, request.fontSize);
    AppendBytes(key_, request.width);
    AppendBytes(key_, request.height);
    AppendBytes(key_, request.minSize);
    AppendBytes(key_, request.maxSize);
    key_.push_back(static_cast<char>(static_cast<int>(request.align)));
    key_.push_back(static_cast<char>((request.bold ? 1 : 0) | (request.wraps ? 2 : 0) |
                                     (request.bestFit ? 4 : 0)));
    for (const Ui::TextRun& run : *request.runs) {
        // The length goes before the text so that the boundary between two runs is part of the
        // key.
        AppendBytes(key_, run.text.size());
        key_ += run.text;
        AppendBytes(key_, run.color);
        AppendBytes(key_, run.size);
        key_.push_back(
            static_cast<char>((run.hasColor ? 1 : 0) | (run.bold ? 2 : 0) | (run.italic ? 4 : 0)));
    }
    auto found = layouts_.find(key_);
    if (found != layouts_.end()) {
        found->second.lastUsed = frame_;
        return found->second;
    }

    float pixels = request.fontSize * request.pixelsPerUnit;
    if (request.bestFit) {
        // The largest whole pixel size between the limits at which the text fits.
        int lo = std::max(kMinPixels, Engine::SaturatingCast<int>(
                                          std::floor(request.minSize * request.pixelsPerUnit)));
        int hi = std::min(kMaxPixels, Engine::SaturatingCast<int>(
                                          std::floor(request.maxSize * request.pixelsPerUnit)));
        hi = std::max(hi, lo);
        int best = lo;
        // Binary search, relying on smaller sizes fitting whenever a larger one does. With limits
        // 10 and 20 and 17 the largest that fits, it tries 15, 18, 16 and 17. When nothing fits,
        // the lower limit stays.
        while (lo <= hi) {
            const int mid = (lo + hi) / 2;
            if (Arrange(request, static_cast<float>(mid), lines_)) {
                best = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        pixels = static_cast<float>(best);
    }
    // Needed after the search too, because the lines hold the last size tried, which may not be
    // the best one.
    Arrange(request, pixels, lines_);

    TextLayout layout;
    layout.lastUsed = frame_;
    float total = 0;
    for (const Line& l : lines_) {
        total += l.height;
    }
    const glm::vec2 fraction = Ui::AlignFraction(request.align);
    // The vertical fraction counts from the bottom: 1 puts the text at the top. With height 100,
    // total 60 and fraction 0.5 it starts at 20; a total of 120 starts at -10 and spills evenly
    // over both edges.
    float y = (request.height - total) * (1.0f - fraction.y);
    const SDL_Color white{255, 255, 255, 255};
    for (const Line& l : lines_) {
        const float x0 = (request.width - l.width) * fraction.x;
        for (const Piece& p : l.pieces) {
            const Ui::TextRun& run = (*request.runs)[p.run];
            TTF_Font* font = Font(p.pixelSize, request.bold || run.bold, run.italic);
            if (!font || p.text.empty()) {
                continue;
            }
            SDL_Surface* s = TTF_RenderUTF8_Blended(font, p.text.c_str(), white);
            if (!s) {
                continue;
            }
            TextFragment f;
            f.texture = SDL_CreateTextureFromSurface(renderer_, s);
            f.x = x0 + p.x;
            // Pieces of one line share its baseline.
            f.y = y + (l.ascent - static_cast<float>(TTF_FontAscent(font)));
            f.width = static_cast<float>(s->w);
            f.height = static_cast<float>(s->h);
            f.color = run.color;
            f.hasColor = run.hasColor;
            SDL_FreeSurface(s);
            if (f.texture) {
                SDL_SetTextureBlendMode(f.texture, SDL_BLENDMODE_BLEND);
                layout.fragments.push_back(f);
            }
        }
        y += l.height;
    }
    return layouts_.emplace(key_, std::move(layout)).first->second;
}

// Sweeps on every 30th frame, so a layout goes 121 to 150 frames after its last use. One last used
// in frame 10 survives the sweep at 120 (age 110) and goes at 150 (age 140).
void TextCache::EndFrame() {
    ++frame_;
    if (frame_ % 30 != 0) {
        return;
    }
    for (auto it = layouts_.begin(); it != layouts_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            for (TextFragment& f : it->second.fragments) {
                SDL_DestroyTexture(f.texture);
            }
            it = layouts_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Engine::SdlDetail
