#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/backend/draw/FontSource.h"
#include "engine/ui/Align.h"
#include "engine/ui/RichText.h"

namespace Engine::Draw {

// One rendered piece of a laid-out text: white glyphs the drawer tints, at a place measured in
// pixels from the top-left of the label's rectangle.
struct TextFragment {
    TextureId texture = 0;
    float x = 0, y = 0, width = 0, height = 0;
    glm::vec4 color{1.0f};
    bool hasColor = false;
};

struct TextLayout {
    std::vector<TextFragment> fragments;
    int64_t lastUsed = 0;
};

// Laid-out, rendered texts: runs wrapped into lines, fitted and aligned in the label's
// rectangle, each piece rendered by the backend's fonts. A layout is kept while it is drawn and
// dropped a while after it stops being drawn, together with its textures.
class TextCache {
  public:
    explicit TextCache(FontSource& fonts) : fonts_(fonts) {}
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    struct Request {
        const std::vector<Ui::TextRun>* runs = nullptr;
        float pixelsPerUnit = 1;  // label sizes are in canvas units
        float fontSize = 40;
        bool bold = false;
        bool wraps = true;
        Ui::Align align = Ui::Align::Center;
        float width = 0, height = 0;  // the rectangle in pixels
        bool bestFit = false;
        float minSize = 10, maxSize = 200;
    };
    const TextLayout& Layout(const Request& request);
    // Drops what has not been drawn for a while; once per frame.
    void EndFrame();

  private:
    // The font at a pixel size (held to the sizes text is drawn at) and style; false when the
    // backend has none.
    bool Font(int pixelSize, bool bold, bool italic, FontKey& out);
    struct Piece {
        size_t run = 0;
        std::string text;
        float x = 0;
        float width = 0;
        int pixelSize = 0;
    };
    struct Line {
        std::vector<Piece> pieces;
        float width = 0;
        float height = 0;
        float ascent = 0;
    };
    // Lays the runs out at `basePixels` for the label's own size; true when it fits.
    bool Arrange(const Request& request, float basePixels, std::vector<Line>& lines);
    int RunPixels(const Request& request, const Ui::TextRun& run, float basePixels) const;

    FontSource& fonts_;
    std::unordered_map<std::string, TextLayout> layouts_;
    std::vector<Line> lines_;
    std::string key_;
    int64_t frame_ = 0;
};

}  // namespace Engine::Draw
