#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/ui/Align.h"
#include "engine/ui/RichText.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace Engine::SdlDetail {

// One rendered piece of a laid-out text: white glyphs the drawer tints, at a place measured in
// pixels from the top-left of the label's rectangle.
struct TextFragment {
    SDL_Texture* texture = nullptr;
    float x = 0, y = 0, width = 0, height = 0;
    glm::vec4 color{1.0f};
    bool hasColor = false;
};

struct TextLayout {
    std::vector<TextFragment> fragments;
    int64_t lastUsed = 0;
};

// Fonts by pixel size and laid-out, rendered texts. A layout is kept while it is drawn and
// dropped a while after it stops being drawn, together with its textures.
class TextCache {
  public:
    // Fails, naming the file, when the font cannot be opened.
    static std::unique_ptr<TextCache> Open(SDL_Renderer* renderer,
                                           const std::filesystem::path& font, std::string& error);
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

    // The font at a pixel size and style (kept open).
    TTF_Font* Font(int pixelSize, bool bold, bool italic);

  private:
    TextCache(SDL_Renderer* renderer, std::filesystem::path font);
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

    SDL_Renderer* renderer_;
    std::filesystem::path fontFile_;
    std::unordered_map<int, TTF_Font*> fonts_;
    std::unordered_map<std::string, TextLayout> layouts_;
    std::vector<Line> lines_;
    std::string key_;
    int64_t frame_ = 0;
};

}  // namespace Engine::SdlDetail
