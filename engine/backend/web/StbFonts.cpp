/*
 * Measures and rasterises single lines of text from one font file. Text is decoded to code points,
 * Measure walks them to place the pens and find the horizontal extent, and Render paints the
 * glyphs into a coverage map that becomes the alpha of a new texture. Width and Render share
 * Measure, so a measured line and its picture agree. The working buffers are members reused from
 * call to call, so calls on one object must not overlap.
 */
#include "engine/backend/web/StbFonts.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

#include "engine/backend/web/GlTextures.h"

namespace Engine::WebDetail {

namespace {

// The code points of UTF-8 text; a broken sequence reads as U+FFFD.
void Decode(const std::string& text, std::vector<int>& out) {
    out.clear();
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The lead byte's top bits tell how many bytes follow: 110 one, 1110 two, 11110 three. A
        // stray continuation byte gives -1.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + extra >= text.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // Keeps the lead byte's payload bits, then each following byte adds six. E2 82 AC: 0xE2 &
        // 0x0F = 2, then 2 * 64 + 2 = 130, then 130 * 64 + 44 = 8364, which is U+20AC.
        int code = extra == 0 ? c : c & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto n = static_cast<unsigned char>(text[i + k]);
            ok = ok && (n >> 6) == 2;
            code = (code << 6) | (n & 0x3F);
        }
        out.push_back(ok ? code : 0xFFFD);
        // After a broken sequence only one byte is skipped, so a valid character starting inside
        // it is still read.
        i += ok ? extra + 1 : 1;
    }
}

}  // namespace

// `info` keeps a pointer into `data`, so the bytes must stay in place as long as the font is used.
struct StbFonts::Impl {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    int ascent = 0, descent = 0, lineGap = 0;
    std::vector<int> codes;
    std::vector<uint8_t> coverage;
    std::vector<uint8_t> glyph;

    float Scale(int pixels) const { return stbtt_ScaleForMappingEmToPixels(&info, pixels); }
    // Whole pixels by integer division: bold at 24 adds 2, and below 10 adds nothing.
    int Overhang(const Draw::FontKey& f) const { return f.bold ? f.pixels / 10 : 0; }

    // Pen positions of each code point and the text's extent, as SDL_ttf lays a line out.
    struct Extent {
        int minX = 0, maxX = 0;
    };
    // `pens`, when given, receives one position per code point, relative to the line's start and
    // with kerning already applied.
    Extent Measure(const Draw::FontKey& f, const std::vector<int>& text, std::vector<int>* pens) {
        const float scale = Scale(f.pixels);
        const int overhang = Overhang(f);
        Extent e;
        int pen = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            if (i > 0) {
                // Kerning and advance are rounded separately for each glyph, so pens stay on whole
                // pixels; rounding only the total would give different widths.
                pen += static_cast<int>(std::lround(
                    stbtt_GetCodepointKernAdvance(&info, text[i - 1], text[i]) * scale));
            }
            if (pens) {
                pens->push_back(pen);
            }
            int advance = 0, bearing = 0;
            stbtt_GetCodepointHMetrics(&info, text[i], &advance, &bearing);
            int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            stbtt_GetCodepointBitmapBox(&info, text[i], scale, scale, &x0, &y0, &x1, &y1);
            const int start = pen;
            // A glyph may reach left of its pen: with x0 = -2 at pen 0, minX becomes -2 and the
            // line grows by two pixels. As minX starts at 0, it is never positive.
            e.minX = std::min(e.minX, start + x0);
            pen += static_cast<int>(std::lround(advance * scale)) + overhang;
            // The right edge is the further of the pen after the advance and the glyph's ink, so
            // trailing spaces count and overhanging ink is not cut.
            e.maxX = std::max({e.maxX, pen, start + x1 + overhang});
        }
        return e;
    }
};

std::unique_ptr<StbFonts> StbFonts::Open(GlTextures& textures, const std::filesystem::path& file,
                                         std::string& error) {
    auto impl = std::make_unique<Impl>();
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "font file not found: " + file.string();
        return nullptr;
    }
    impl->data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    const int offset = stbtt_GetFontOffsetForIndex(impl->data.data(), 0);
    if (impl->data.empty() || offset < 0 ||
        !stbtt_InitFont(&impl->info, impl->data.data(), offset)) {
        error = "cannot open the font " + file.string() + ": not a TrueType font";
        return nullptr;
    }
    stbtt_GetFontVMetrics(&impl->info, &impl->ascent, &impl->descent, &impl->lineGap);
    return std::unique_ptr<StbFonts>(new StbFonts(textures, std::move(impl)));
}

StbFonts::StbFonts(GlTextures& textures, std::unique_ptr<Impl> impl)
    : textures_(textures), impl_(std::move(impl)) {}
StbFonts::~StbFonts() = default;

int StbFonts::Width(const Draw::FontKey& font, const std::string& text) {
    Decode(text, impl_->codes);
    const Impl::Extent e = impl_->Measure(font, impl_->codes, nullptr);
    return e.maxX - e.minX;
}

int StbFonts::LineSkip(const Draw::FontKey& font) {
    // The descent is negative in font units, so subtracting it adds. Ascent 800, descent -200, gap
    // 90 at scale 0.02 give 21.8, rounded up to 22.
    return static_cast<int>(
        std::ceil((impl_->ascent - impl_->descent + impl_->lineGap) * impl_->Scale(font.pixels)));
}

int StbFonts::Ascent(const Draw::FontKey& font) {
    return static_cast<int>(std::ceil(impl_->ascent * impl_->Scale(font.pixels)));
}

Draw::FontSource::Rendered StbFonts::Render(const Draw::FontKey& font, const std::string& text) {
    Rendered out;
    Decode(text, impl_->codes);
    std::vector<int> pens;
    const Impl::Extent e = impl_->Measure(font, impl_->codes, &pens);
    const float scale = impl_->Scale(font.pixels);
    // At least 1 x 1, even for empty text, because GlTextures::Add refuses smaller sizes.
    const int width = std::max(1, e.maxX - e.minX);
    const int ascent = Ascent(font);
    const int height =
        std::max(1, static_cast<int>(std::ceil((impl_->ascent - impl_->descent) * scale)));
    const int overhang = impl_->Overhang(font);
    std::vector<uint8_t>& cover = impl_->coverage;
    cover.assign(static_cast<size_t>(width) * height, 0);
    for (size_t i = 0; i < impl_->codes.size(); ++i) {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetCodepointBitmapBox(&impl_->info, impl_->codes[i], scale, scale, &x0, &y0, &x1,
                                    &y1);
        const int gw = x1 - x0, gh = y1 - y0;
        // Glyphs without ink, such as a space, have an empty box; their advance is already in the
        // pens.
        if (gw <= 0 || gh <= 0) {
            continue;
        }
        impl_->glyph.assign(static_cast<size_t>(gw) * gh, 0);
        stbtt_MakeCodepointBitmap(&impl_->info, impl_->glyph.data(), gw, gh, gw, scale, scale,
                                  impl_->codes[i]);
        // Bold: the regular glyph smeared `overhang` pixels to the right.
        for (int gy = 0; gy < gh; ++gy) {
            // y0 counts from the baseline and is negative above it: ascent 18 and y0 = -12 put the
            // glyph's first row at 6.
            const int y = ascent + y0 + gy;
            if (y < 0 || y >= height) {
                continue;
            }
            for (int gx = 0; gx < gw; ++gx) {
                const uint8_t v = impl_->glyph[static_cast<size_t>(gy) * gw + gx];
                for (int o = 0; o <= overhang; ++o) {
                    // Subtracting minX moves the leftmost ink to column 0: pen 0, x0 = -2 and minX
                    // = -2 give 0.
                    const int x = pens[i] + x0 + gx + o - e.minX;
                    if (x >= 0 && x < width) {
                        uint8_t& c = cover[static_cast<size_t>(y) * width + x];
                        // The maximum keeps overlapping ink, from the bold smear or a neighbouring
                        // glyph, from being erased or overflowing.
                        c = std::max(c, v);
                    }
                }
            }
        }
    }
    // White pixels with coverage as alpha, so the vertex colour tints the text when drawn.
    std::vector<uint8_t> rgba(cover.size() * 4, 255);
    for (size_t p = 0; p < cover.size(); ++p) {
        rgba[p * 4 + 3] = cover[p];
    }
    out.texture = textures_.Add(rgba.data(), width, height);
    out.width = width;
    out.height = height;
    return out;
}

void StbFonts::Release(Draw::TextureId texture) {
    textures_.Remove(texture);
}

}  // namespace Engine::WebDetail
