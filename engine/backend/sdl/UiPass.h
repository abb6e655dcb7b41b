#pragma once
#include <vector>

#include <SDL.h>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/DrawItem.h"

namespace Engine {
class World;
}

namespace Engine::SdlDetail {

class FrameFingerprint;
class ImageCache;
class TextCache;
class WorldPass;
struct Projector;

// The user interface over the world, element by element in the order the UI model lists them:
// images as (textured) rectangles cut by their fill amount, texts through the text cache with
// each rich-text run in its own colour, raw images as the view of the camera named by them.
// World canvases are drawn through the world's camera.
class UiPass {
  public:
    UiPass(ImageCache& images, TextCache& text, WorldPass& world, FrameFingerprint& fingerprint)
        : images_(images), text_(text), world_(world), fingerprint_(fingerprint) {}

    void Draw(SDL_Renderer* renderer, const World& world, const Projector* worldView,
              const SDL_Rect& area);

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
    void DrawImage(SDL_Renderer* r, const Ui::DrawItem& item, const Quad& q);
    // A sliced image: corners at their size, edges and middle stretched.
    void DrawSliced(SDL_Renderer* r, const Ui::DrawItem& item, const Quad& q, SDL_Texture* texture,
                    glm::vec2 textureSize);
    void DrawLabel(SDL_Renderer* r, const Ui::DrawItem& item, const Quad& q);
    void DrawRawImage(SDL_Renderer* r, const World& world, const Ui::DrawItem& item, const Quad& q,
                      const SDL_Rect& clip);
    // Part (u0..u1, v0..v1) of the quad, showing part (s0..s1, t0..t1) of the texture.
    void SubQuad(SDL_Renderer* r, const Quad& q, glm::vec4 uv, SDL_Texture* texture, glm::vec4 st,
                 glm::vec4 color);
    // Pixels (x0, y0, x1, y1) of the screen, showing part (s0..s1, t0..t1) of the texture.
    void SubRect(SDL_Renderer* r, glm::vec4 pixels, SDL_Texture* texture, glm::vec4 st,
                 glm::vec4 color);
    // The textured quad through corners p (top left, top right, bottom right, bottom left).
    void DrawCorners(SDL_Renderer* r, const glm::vec2 (&p)[4], SDL_Texture* texture, glm::vec4 st,
                     glm::vec4 color);

    ImageCache& images_;
    TextCache& text_;
    WorldPass& world_;
    FrameFingerprint& fingerprint_;
    std::vector<Ui::DrawItem> items_;
};

}  // namespace Engine::SdlDetail
