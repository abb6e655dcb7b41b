#pragma once
#include <string>

#include "engine/backend/draw/DrawList.h"

namespace Engine::Draw {

// A font at one pixel size and style.
struct FontKey {
    int pixels = 24;
    bool bold = false;
    bool italic = false;
};

// What text layout needs of a backend's font rasteriser: measures in whole pixels, and
// white glyphs on a transparent texture that the drawer tints.
class FontSource {
  public:
    struct Rendered {
        TextureId texture = 0;  // 0: nothing could be drawn
        int width = 0;
        int height = 0;
    };
    virtual ~FontSource() = default;
    // False when the font cannot be had at that size and style.
    virtual bool Has(const FontKey& font) = 0;
    virtual int Width(const FontKey& font, const std::string& text) = 0;
    virtual int LineSkip(const FontKey& font) = 0;
    virtual int Ascent(const FontKey& font) = 0;
    virtual Rendered Render(const FontKey& font, const std::string& text) = 0;
    // A texture of Render that is no longer drawn.
    virtual void Release(TextureId texture) = 0;
};

}  // namespace Engine::Draw
