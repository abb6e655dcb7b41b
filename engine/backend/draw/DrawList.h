#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace Engine::Draw {

// A picture the backend made (an image file, a rendered text); 0 is none: untextured.
using TextureId = uint32_t;

// One corner of a triangle in target pixels. Laid out as SDL's vertex (two floats, four bytes
// of colour, two floats) so the SDL backend hands the list over as it is.
struct DrawVertex {
    glm::vec2 position{0.0f};
    uint8_t color[4] = {255, 255, 255, 255};
    glm::vec2 uv{0.0f};
};
static_assert(sizeof(DrawVertex) == 20);

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const PixelRect&) const = default;
};

// A colour in 0..255 per channel, as the renderers take it.
struct DrawColor {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const DrawColor&) const = default;
};
DrawColor ToDrawColor(glm::vec4 color);

struct DrawCommand {
    enum class Kind : uint8_t {
        Clear,      // the whole target to `color`, no clip
        Fill,       // `rect` to `color`, replacing what is there (blended over it with `blend`)
        Triangles,  // vertices (indexed when indexCount > 0), blended over what is there
    };
    Kind kind = Kind::Triangles;
    bool clipped = false;
    PixelRect clip;
    DrawColor color;
    PixelRect rect;
    bool blend = false;
    TextureId texture = 0;
    uint32_t firstVertex = 0, vertexCount = 0;
    uint32_t firstIndex = 0, indexCount = 0;
};

// One frame's drawing, in the order it is drawn: what the world and UI passes make and every
// backend only submits (SDL_RenderGeometry natively, WebGL in the browser), so the pictures of
// the two cannot drift apart. Indices count from the command's first vertex.
class DrawList {
  public:
    void Reset();
    // Later commands are cut to `rect` (pixels of the target); NoClip lifts it.
    void SetClip(const PixelRect& rect);
    void NoClip();
    void Clear(DrawColor color);
    void Fill(const PixelRect& rect, DrawColor color, bool blend = false);
    // Joins the last command when that draws the same picture under the same clip.
    void Triangles(TextureId texture, const DrawVertex* vertices, uint32_t vertexCount,
                   const int* indices = nullptr, uint32_t indexCount = 0);
    // The most vertices one indexed command holds: its indices fit in 16 bits.
    static constexpr uint32_t kMostBatchedVertices = 65536;

    const std::vector<DrawCommand>& Commands() const { return commands_; }
    const std::vector<DrawVertex>& Vertices() const { return vertices_; }
    const std::vector<int>& Indices() const { return indices_; }
    // A hash of everything in the list: two lists with the same one draw the same picture.
    uint64_t Fingerprint() const;

  private:
    DrawCommand Start(DrawCommand::Kind kind) const;
    std::vector<DrawCommand> commands_;
    std::vector<DrawVertex> vertices_;
    std::vector<int> indices_;
    bool clipped_ = false;
    PixelRect clip_;
};

}  // namespace Engine::Draw
