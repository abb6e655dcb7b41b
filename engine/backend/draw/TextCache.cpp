/*
 * Lays rich text out in two stages and keeps the result. Layout looks the request up by a byte
 * key; on a miss it has Arrange break the runs into lines, by trial at several sizes under best
 * fit, and then renders the pieces into positioned textures. Arrange never calls Render, so a
 * trial size costs measuring only. The layouts own their textures until EndFrame or the destructor
 * releases them through the font source.
 */
#include "engine/backend/draw/TextCache.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Saturating.h"

namespace Engine::Draw {

namespace {

constexpr int kMinPixels = 4;
constexpr int kMaxPixels = 400;
constexpr int64_t kKeepFrames = 120;

template <class T>
void AppendBytes(std::string& key, const T& value) {
    // The raw bytes are the key, so two floats match only when they are bit for bit the same; T
    // has to be trivially copyable.
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    key.append(bytes, sizeof(T));
}

}  // namespace

TextCache::~TextCache() {
    // The font source is held by reference and has to outlive the cache, as the textures go back
    // to it here.
    for (auto& [key, layout] : layouts_) {
        for (TextFragment& f : layout.fragments) {
            fonts_.Release(f.texture);
        }
    }
}

bool TextCache::Font(int pixelSize, bool bold, bool italic, FontKey& out) {
    // The key is filled in even when the answer is false, with the size already clamped.
    out = FontKey{std::clamp(pixelSize, kMinPixels, kMaxPixels), bold, italic};
    return fonts_.Has(out);
}

int TextCache::RunPixels(const Request& request, const Ui::TextRun& run, float basePixels) const {
    // A run's own size scales with the label's when best fit shrinks or grows it.
    const float labelPixels = request.fontSize * request.pixelsPerUnit;
    float pixels = basePixels;
    if (run.size > 0 && labelPixels > 0) {
        // A label of 40 units at 2 pixels per unit is 80 pixels; if best fit tries 60, a run of
        // size 20 becomes 20 * 2 * 60 / 80 = 30 pixels.
        pixels = run.size * request.pixelsPerUnit * (basePixels / labelPixels);
    }
    return std::clamp(static_cast<int>(std::lround(pixels)), kMinPixels, kMaxPixels);
}

bool TextCache::Arrange(const Request& request, float basePixels, std::vector<Line>& lines) {
    // The line objects are reused between calls, so old pieces go first: the early return below
    // must leave none to draw.
    for (Line& l : lines) {
        l.pieces.clear();
    }
    size_t lineCount = 0;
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
    FontKey base;
    if (!Font(std::clamp(static_cast<int>(std::lround(basePixels)), kMinPixels, kMaxPixels),
              request.bold, false, base)) {
        return true;
    }
    Line* line = &newLine();
    bool wrapped = false;
    bool overflow = false;
    const std::vector<Ui::TextRun>& runs = *request.runs;
    auto measure = [this](const FontKey& font, const std::string& text) {
        return static_cast<float>(fonts_.Width(font, text));
    };
    auto fontOf = [&](size_t r, int& pixels, FontKey& font) {
        pixels = RunPixels(request, runs[r], basePixels);
        return Font(pixels, request.bold || runs[r].bold, runs[r].italic, font);
    };
    auto addPiece = [&](size_t r, const std::string& token, float width, const FontKey& font,
                        int pixels) {
        // Neighbouring tokens of one run grow a single piece, which gives one texture per run and
        // line; the joined text is measured again, since its width need not be the sum of the
        // parts.
        if (!line->pieces.empty() && line->pieces.back().run == r) {
            Piece& p = line->pieces.back();
            p.text += token;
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
        line->height = std::max(line->height, static_cast<float>(fonts_.LineSkip(font)));
        line->ascent = std::max(line->ascent, static_cast<float>(fonts_.Ascent(font)));
    };
    std::string token;
    for (size_t r = 0; r < runs.size(); ++r) {
        const std::string& text = runs[r].text;
        int pixels = 0;
        FontKey font;
        if (!fontOf(r, pixels, font)) {
            continue;
        }
        size_t i = 0;
        while (i < text.size()) {
            if (text[i] == '\n') {
                // No height yet means no piece was added: the empty line takes its height from the
                // font of the run holding the break.
                if (line->height == 0) {
                    line->height = static_cast<float>(fonts_.LineSkip(font));
                    line->ascent = static_cast<float>(fonts_.Ascent(font));
                }
                line = &newLine();
                // After a written line break leading spaces stay, as indentation; only a wrap
                // swallows them.
                wrapped = false;
                ++i;
                continue;
            }
            const bool space = text[i] == ' ';
            size_t j = i;
            while (j < text.size() && text[j] != '\n' && (text[j] == ' ') == space) {
                ++j;
            }
            token.assign(text, i, j - i);
            i = j;
            if (space && wrapped && line->pieces.empty()) {
                continue;  // spaces that caused a wrap do not start the next line
            }
            const float w = measure(font, token);
            // A word moves down only if something stands before it, so a word wider than the
            // rectangle stays on its line and is reported as overflow. With width 300, a line at
            // 250 and a word of 60, 310 exceeds 300.5 and wraps.
            if (!space && request.wraps && line->width > 0 &&
                line->width + w > request.width + 0.5f) {
                // Trailing spaces of the full line do not count toward its width.
                while (!line->pieces.empty()) {
                    Piece& last = line->pieces.back();
                    const size_t keep = last.text.find_last_not_of(' ');
                    if (keep == std::string::npos) {
                        line->pieces.pop_back();
                        continue;
                    }
                    if (keep + 1 < last.text.size()) {
                        last.text.resize(keep + 1);
                        int p2 = 0;
                        FontKey lastFont;
                        fontOf(last.run, p2, lastFont);
                        last.width = measure(lastFont, last.text);
                    }
                    break;
                }
                line->width =
                    line->pieces.empty() ? 0 : line->pieces.back().x + line->pieces.back().width;
                // newLine may grow the vector and move the lines, so the finished line's width is
                // set before this and the pointer is taken anew.
                line = &newLine();
                wrapped = true;
            }
            if (space && request.wraps && line->pieces.empty() && wrapped) {
                continue;
            }
            addPiece(r, token, w, font, pixels);
        }
    }
    // Cuts off lines left over from an earlier, longer arrangement.
    lines.resize(std::max<size_t>(lineCount, 1));
    float total = 0;
    for (Line& l : lines) {
        if (l.height == 0) {
            l.height = static_cast<float>(fonts_.LineSkip(base));
            l.ascent = static_cast<float>(fonts_.Ascent(base));
        }
        total += l.height;
        overflow = overflow || l.width > request.width + 0.5f;
    }
    return !overflow && total <= request.height + 0.5f;
}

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
        // The length goes before the text so that runs "ab", "c" and "a", "bc" get different keys.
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
        // Binary search, which counts on smaller sizes fitting whenever a larger one does. From 10
        // to 40 it tries 25, then 33 after a fit or 17 after a miss. If nothing fits, the lower
        // limit stays.
        int best = lo;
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
    // The last trial may have been a size that failed, so the lines are built again at the chosen
    // one.
    Arrange(request, pixels, lines_);

    TextLayout layout;
    layout.lastUsed = frame_;
    float total = 0;
    for (const Line& l : lines_) {
        total += l.height;
    }
    const glm::vec2 fraction = Ui::AlignFraction(request.align);
    // The vertical fraction counts from the bottom: with 100 pixels of height and 60 of lines, 1
    // gives 0, 0.5 gives 20 and 0 gives 40. Text taller than the rectangle gets a negative start
    // and spills over the top unless the fraction is 1.
    float y = (request.height - total) * (1.0f - fraction.y);
    for (const Line& l : lines_) {
        const float x0 = (request.width - l.width) * fraction.x;
        for (const Piece& p : l.pieces) {
            const Ui::TextRun& run = (*request.runs)[p.run];
            FontKey font;
            if (!Font(p.pixelSize, request.bold || run.bold, run.italic, font) || p.text.empty()) {
                continue;
            }
            const FontSource::Rendered rendered = fonts_.Render(font, p.text);
            if (rendered.texture == 0) {
                continue;
            }
            TextFragment f;
            f.texture = rendered.texture;
            f.x = x0 + p.x;
            // Pieces of one line share its baseline.
            f.y = y + (l.ascent - static_cast<float>(fonts_.Ascent(font)));
            f.width = static_cast<float>(rendered.width);
            f.height = static_cast<float>(rendered.height);
            f.color = run.color;
            f.hasColor = run.hasColor;
            layout.fragments.push_back(f);
        }
        y += l.height;
    }
    // References into an unordered_map survive rehashing, so the result stays valid until EndFrame
    // drops the entry.
    return layouts_.emplace(key_, std::move(layout)).first->second;
}

void TextCache::EndFrame() {
    ++frame_;
    if (frame_ % 30 != 0) {
        return;
    }
    for (auto it = layouts_.begin(); it != layouts_.end();) {
        // Sweeps run on frames divisible by 30, so a layout goes 121 to 150 frames after its last
        // use.
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            for (TextFragment& f : it->second.fragments) {
                fonts_.Release(f.texture);
            }
            it = layouts_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Engine::Draw
