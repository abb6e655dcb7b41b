/*
 * Checks line wrapping, best-fit sizing and texture release in TextCache against a fake font
 * source whose metrics are plain arithmetic, so expected positions can be worked out by hand. The
 * cache is given the font source by reference and asks it for sizes and textures. The fake keeps
 * the set of textures handed out and not yet released, which the last test inspects.
 */
#include "engine/backend/draw/TextCache.h"

#include <set>

#include <gtest/gtest.h>

namespace Engine::Draw {
namespace {

// Every character half the pixel size wide; lines as tall as the size.
class FakeFonts : public FontSource {
  public:
    bool Has(const FontKey&) override { return true; }
    int Width(const FontKey& f, const std::string& text) override {
        return static_cast<int>(text.size()) * f.pixels / 2;
    }
    int LineSkip(const FontKey& f) override { return f.pixels; }
    int Ascent(const FontKey& f) override { return f.pixels * 4 / 5; }
    Rendered Render(const FontKey& f, const std::string& text) override {
        alive.insert(next);
        return Rendered{next++, Width(f, text), f.pixels};
    }
    void Release(TextureId texture) override { alive.erase(texture); }
    std::set<TextureId> alive;
    TextureId next = 1;
};

// The request holds a pointer to runs, so the vector must still be alive when Layout reads it; a
// temporary would not do.
TextCache::Request Request(const std::vector<Ui::TextRun>& runs, float width, float height) {
    TextCache::Request r;
    r.runs = &runs;
    r.fontSize = 20;
    r.width = width;
    r.height = height;
    r.align = Ui::Align::TopLeft;
    return r;
}

TEST(TextCacheTest, WordsThatDoNotFitGoOnTheNextLine) {
    FakeFonts fonts;
    TextCache cache(fonts);
    const std::vector<Ui::TextRun> runs = {Ui::TextRun{"aaaa bbbb"}};
    // 20 px: each letter 10 px, a word 40 px; 60 px wide holds one word and a space.
    const TextLayout& layout = cache.Layout(Request(runs, 60, 100));
    ASSERT_EQ(layout.fragments.size(), 2u);
    EXPECT_EQ(layout.fragments[0].y, 0);
    EXPECT_EQ(layout.fragments[1].y, 20);
    EXPECT_EQ(layout.fragments[1].x, 0);
    EXPECT_EQ(layout.fragments[0].width, 40);  // the space that wrapped is not drawn
}

TEST(TextCacheTest, BestFitTakesTheLargestSizeThatFits) {
    FakeFonts fonts;
    TextCache cache(fonts);
    const std::vector<Ui::TextRun> runs = {Ui::TextRun{"abcdef"}};
    TextCache::Request r = Request(runs, 90, 100);
    r.bestFit = true;
    // At size 30 the width is 6 * 30 / 2 = 90 and just fits; at 31 it is 93.
    r.minSize = 4;
    r.maxSize = 100;
    r.wraps = false;
    // Six letters of size/2 within 90 px: size 30.
    const TextLayout& layout = cache.Layout(r);
    ASSERT_EQ(layout.fragments.size(), 1u);
    EXPECT_EQ(layout.fragments[0].width, 90);
    EXPECT_EQ(layout.fragments[0].height, 30);
}

TEST(TextCacheTest, ATextNoLongerDrawnGivesItsTexturesBack) {
    FakeFonts fonts;
    {
        TextCache cache(fonts);
        const std::vector<Ui::TextRun> kept = {Ui::TextRun{"kept"}};
        const std::vector<Ui::TextRun> dropped = {Ui::TextRun{"dropped"}};
        cache.Layout(Request(dropped, 500, 100));
        // "dropped" was laid out once, before the first EndFrame, while "kept" is asked for in
        // each frame, so one texture remains.
        for (int frame = 0; frame < 300; ++frame) {
            cache.Layout(Request(kept, 500, 100));
            cache.EndFrame();
        }
        EXPECT_EQ(fonts.alive.size(), 1u);
    }
    // The inner scope has destroyed the cache by now, while fonts still lives to take its last
    // release.
    EXPECT_TRUE(fonts.alive.empty());
}

}  // namespace
}  // namespace Engine::Draw
