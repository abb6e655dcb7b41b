#pragma once
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/backend/draw/DrawList.h"
#include "engine/ui/DrawItem.h"

namespace Engine {
class World;
}

namespace Engine::Draw {

class ImageSource;
class TextCache;
class WorldPass;
struct Projector;

// The user interface over the world, element by element in the order the UI model lists them:
// images as (textured) rectangles cut by their fill amount, texts through the text cache with
// each rich-text run in its own colour, raw images as the view of the camera named by them.
// World canvases are drawn through the world's camera.
class UiPass {
  public:
    UiPass(ImageSource& images, TextCache& text, WorldPass& world)
        : images_(images), text_(text), world_(world) {}

    // `area` is the canvas in pixels: nothing is drawn outside it.
    void Draw(DrawList& list, const World& world, const Projector* worldView,
              const PixelRect& area);

  private:
    // Where the element's rectangle lies in pixels: u runs left to right, v top to bottom.
    struct Quad {
        glm::vec2 topLeft, topRight, bottomRight, bottomLeft;
        glm::vec2 At(float u, float v) const {
            const glm::vec2 top = topLeft + (topRight - topLeft) * u;
            const glm::vec2 bottom = bottomLeft + (bottomRight - bottomLeft) * u;
            return top + (bottom - top) * v;
        }
    };
    void DrawImage(DrawList& r, const Ui::DrawItem& item, const Quad& q);
    // A sliced image: corners at their size, edges and middle stretched.
    void DrawSliced(DrawList& r, const Ui::DrawItem& item, const Quad& q, TextureId texture,
                    glm::vec2 textureSize);
    void DrawLabel(DrawList& r, const Ui::DrawItem& item, const Quad& q);
    void DrawRawImage(DrawList& r, const World& world, const Ui::DrawItem& item, const Quad& q,
                      const PixelRect& clip);
    // Part (u0..u1, v0..v1) of the quad, showing part (s0..s1, t0..t1) of the texture.
    void SubQuad(DrawList& r, const Quad& q, glm::vec4 uv, TextureId texture, glm::vec4 st,
                 glm::vec4 color);
    // Pixels (x0, y0, x1, y1) of the screen, showing part (s0..s1, t0..t1) of the texture.
    void SubRect(DrawList& r, glm::vec4 pixels, TextureId texture, glm::vec4 st, glm::vec4 color);
    // The textured quad through corners p (top left, top right, bottom right, bottom left).
    void DrawCorners(DrawList& r, const glm::vec2 (&p)[4], TextureId texture, glm::vec4 st,
                     glm::vec4 color);

    ImageSource& images_;
    TextCache& text_;
    WorldPass& world_;
    std::vector<Ui::DrawItem> items_;
};

}  // namespace Engine::Draw
