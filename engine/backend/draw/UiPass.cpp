/*
 * Draws the user interface of a frame: the UI system lists the items, and an item is reduced to a
 * quad in pixels plus a clip rectangle before the code for its kind takes over. Images, sliced
 * images and text fragments all end in DrawCorners as two triangles, whether the quad is a screen
 * rectangle or the projection of a world canvas. Raw images can also run the world pass inside
 * their rectangle. The clip of the draw list is shared state: it is set before an item is drawn
 * and put back to the whole area at the end.
 */
#include "engine/backend/draw/UiPass.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/backend/draw/ImageSource.h"
#include "engine/backend/draw/Projector.h"
#include "engine/backend/draw/TextCache.h"
#include "engine/backend/draw/WorldPass.h"
#include "engine/core/Saturating.h"
#include "engine/media/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/System.h"

namespace Engine::Draw {

namespace {

// The overlap of two rectangles; false when they do not overlap.
bool Intersect(const PixelRect& a, const PixelRect& b, PixelRect& out) {
    if (a.w <= 0 || a.h <= 0 || b.w <= 0 || b.h <= 0) {
        out.w = out.h = 0;
        return false;
    }
    const int x0 = std::max(a.x, b.x);
    const int y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w);
    const int y1 = std::min(a.y + a.h, b.y + b.h);
    out = PixelRect{x0, y0, x1 - x0, y1 - y0};
    // Rectangles that lie apart give a zero or negative size, so out counts only when this returns
    // true.
    return out.w > 0 && out.h > 0;
}

PixelRect ToRect(const Ui::Bounds& b) {
    // Laid-out bounds come from authored numbers: held to a range whose differences fit.
    static constexpr float kLimit = 1 << 29;
    const auto pixel = [](float v) {
        return Engine::SaturatingCast<int>(std::clamp(v, -kLimit, kLimit));
    };
    // Rounding outward keeps partly covered pixels: 10.4 to 20.2 becomes 10 to 21, 11 pixels wide.
    const int x0 = pixel(std::floor(b.min.x));
    const int y0 = pixel(std::floor(b.min.y));
    const int x1 = pixel(std::ceil(b.max.x));
    const int y1 = pixel(std::ceil(b.max.y));
    return PixelRect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

void UiPass::Draw(DrawList& list, const World& world, const Projector* worldView,
                  const PixelRect& area) {
    Ui::System::CollectDrawList(items_);
    for (const Ui::DrawItem& item : items_) {
        Quad q;
        PixelRect clip = area;
        if (item.worldSpace) {
            // World items need a camera to be placed; without one they are left out.
            if (!worldView) {
                continue;
            }
            glm::vec2 s[4];
            float depth;
            bool ahead = true;
            for (int i = 0; i < 4; ++i) {
                // Once a corner fails, the && stops projecting and later entries of s stay unset,
                // so the item has to be skipped whole.
                ahead = ahead && worldView->ToScreen(item.worldCorners[i], s[i], depth);
            }
            if (!ahead) {
                continue;
            }
            // The world corners run bottom left, bottom right, top right, top left; the quad wants
            // top left first, then clockwise.
            q = Quad{s[3], s[2], s[1], s[0]};
        } else {
            const Ui::Bounds& b = item.screenBounds;
            q = Quad{b.min, {b.max.x, b.min.y}, b.max, {b.min.x, b.max.y}};
            if (item.clipped) {
                const PixelRect c = ToRect(item.screenClip);
                if (!Intersect(area, c, clip)) {
                    continue;
                }
            }
        }
        list.SetClip(clip);
        switch (item.kind) {
            case Ui::VisualKind::Image:
                DrawImage(list, item, q);
                break;
            case Ui::VisualKind::Label:
                DrawLabel(list, item, q);
                break;
            case Ui::VisualKind::RawImage:
                DrawRawImage(list, world, item, q, clip);
                break;
        }
    }
    list.SetClip(area);
}

void UiPass::SubQuad(DrawList& r, const Quad& q, glm::vec4 uv, TextureId texture, glm::vec4 st,
                     glm::vec4 color) {
    // Corners are interpolated along the quad's edges, so the part follows a quad tilted by a
    // world canvas.
    const glm::vec2 p[4] = {q.At(uv.x, uv.y), q.At(uv.z, uv.y), q.At(uv.z, uv.w), q.At(uv.x, uv.w)};
    DrawCorners(r, p, texture, st, color);
}

void UiPass::SubRect(DrawList& r, glm::vec4 pixels, TextureId texture, glm::vec4 st,
                     glm::vec4 color) {
    const glm::vec2 p[4] = {
        {pixels.x, pixels.y}, {pixels.z, pixels.y}, {pixels.z, pixels.w}, {pixels.x, pixels.w}};
    DrawCorners(r, p, texture, st, color);
}

void UiPass::DrawCorners(DrawList& r, const glm::vec2 (&p)[4], TextureId texture, glm::vec4 st,
                         glm::vec4 color) {
    const DrawColor c = ToDrawColor(color);
    // Tested after conversion, so a colour that converts to zero alpha adds no triangles.
    if (c.a == 0) {
        return;
    }
    const glm::vec2 t[4] = {{st.x, st.y}, {st.z, st.y}, {st.z, st.w}, {st.x, st.w}};
    DrawVertex v[4];
    for (int i = 0; i < 4; ++i) {
        v[i].position = p[i];
        v[i].color[0] = c.r;
        v[i].color[1] = c.g;
        v[i].color[2] = c.b;
        v[i].color[3] = c.a;
        v[i].uv = t[i];
    }
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    r.Triangles(texture, v, 4, indices, 6);
}

void UiPass::DrawImage(DrawList& r, const Ui::DrawItem& item, const Quad& q) {
    const Ui::Image& image = *item.image;
    TextureId texture = 0;
    glm::vec4 uv(0, 0, 1, 1);
    if (image.HasSprite()) {
        const ImageSource::Entry& e = images_.Get(image.Sprite());
        texture = e.texture;
        if (texture && image.PreserveAspect() && e.width > 0 && e.height > 0) {
            // Fit the picture's own shape inside the rectangle, centred.
            const float rw = glm::length(q.topRight - q.topLeft);
            const float rh = glm::length(q.bottomLeft - q.topLeft);
            if (rw > 0 && rh > 0) {
                const float pictureAspect = static_cast<float>(e.width) / e.height;
                const float rectAspect = rw / rh;
                if (pictureAspect > rectAspect) {
                    // A 200 x 100 picture in a square has aspect 2 against 1, so h is 0.5 and v
                    // runs from 0.25 to 0.75.
                    const float h = rectAspect / pictureAspect;
                    uv = glm::vec4(0, 0.5f - h * 0.5f, 1, 0.5f + h * 0.5f);
                } else {
                    const float w = pictureAspect / rectAspect;
                    uv = glm::vec4(0.5f - w * 0.5f, 0, 0.5f + w * 0.5f, 1);
                }
            }
        }
    }
    // Slicing fills the whole rectangle: the aspect fit above and the fill amount below do not
    // apply to it.
    if (texture && image.Type() == Ui::ImageType::Sliced) {
        const ImageSource::Entry& e = images_.Get(image.Sprite());
        DrawSliced(r, item, q, texture, glm::vec2(e.width, e.height));
        return;
    }
    glm::vec4 st(0, 0, 1, 1);
    if (image.Fill() == Ui::FillMethod::Horizontal) {
        const float f = std::clamp(image.FillAmount(), 0.0f, 1.0f);
        if (f <= 0) {
            return;
        }
        // The quad and the texture are cut by the same share, so the picture is uncovered from the
        // left and not squeezed: with 0.25 its left quarter shows in the left quarter of its
        // place.
        uv.z = uv.x + (uv.z - uv.x) * f;
        st.z = f;
    }
    SubQuad(r, q, uv, texture, st, item.color);
}

void UiPass::DrawSliced(DrawList& r, const Ui::DrawItem& item, const Quad& q, TextureId texture,
                        glm::vec2 textureSize) {
    const Ui::Image& image = *item.image;
    const float rw = glm::length(q.topRight - q.topLeft);
    const float rh = glm::length(q.bottomLeft - q.topLeft);
    const float canvasH = item.canvasBounds.Height();
    if (rw <= 0 || rh <= 0 || canvasH <= 0 || textureSize.x <= 0 || textureSize.y <= 0) {
        return;
    }
    // Border (left, bottom, right, top) in drawn pixels.
    const float pixelsPerUnit = rh / canvasH;
    glm::vec4 border = image.SliceBorder() * image.SliceScale() * pixelsPerUnit;
    // Corners that would overlap shrink together.
    const float fitX = border.x + border.z > rw ? rw / (border.x + border.z) : 1.0f;
    const float fitY = border.y + border.w > rh ? rh / (border.y + border.w) : 1.0f;
    // Two borders of 30 in a width of 40 give 40 / 60, so both become 20. The axes shrink
    // separately; the order of the factors follows left, bottom, right, top.
    border *= glm::vec4(fitX, fitY, fitX, fitY);
    // Cuts across the rectangle (u from the left, v from the top) and across the texture.
    const float u[4] = {0.0f, border.x / rw, 1.0f - border.z / rw, 1.0f};
    // v runs down while the border is stored bottom before top, so the top border w makes the
    // first cut.
    const float v[4] = {0.0f, border.w / rh, 1.0f - border.y / rh, 1.0f};
    const glm::vec4 b = image.SliceBorder();
    // The texture is cut at the border's own, unscaled size: 16 of 64 texture pixels is 0.25
    // however large the corner is drawn.
    const float s[4] = {0.0f, b.x / textureSize.x, 1.0f - b.z / textureSize.x, 1.0f};
    const float t[4] = {0.0f, b.w / textureSize.y, 1.0f - b.y / textureSize.y, 1.0f};
    // On screen the nine pieces meet on whole pixels: the renderer fills each piece from its
    // own rounded position and size, so cuts at fractional pixels leave a one-pixel gap (a
    // seam) between neighbours. Each cut is rounded once and shared by both of its pieces.
    const bool upright = !item.worldSpace && q.topLeft.y == q.topRight.y &&
                         q.topLeft.x == q.bottomLeft.x && q.topRight.x == q.bottomRight.x &&
                         q.bottomLeft.y == q.bottomRight.y;
    float x[4];
    float y[4];
    for (int i = 0; i < 4; ++i) {
        x[i] = std::round(q.topLeft.x + u[i] * rw);
        y[i] = std::round(q.topLeft.y + v[i] * rh);
    }
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const glm::vec4 st(s[col], t[row], s[col + 1], t[row + 1]);
            if (upright) {
                // A piece rounded down to no pixels, such as the side of a zero border, is left
                // out; its neighbours still share the cut.
                if (x[col + 1] > x[col] && y[row + 1] > y[row]) {
                    SubRect(r, glm::vec4(x[col], y[row], x[col + 1], y[row + 1]), texture, st,
                            item.color);
                }
                continue;
            }
            if (u[col + 1] <= u[col] || v[row + 1] <= v[row]) {
                continue;
            }
            SubQuad(r, q, glm::vec4(u[col], v[row], u[col + 1], v[row + 1]), texture, st,
                    item.color);
        }
    }
}

void UiPass::DrawLabel(DrawList& r, const Ui::DrawItem& item, const Quad& q) {
    const Ui::Label& label = *item.label;
    const float canvasW = item.canvasBounds.Width();
    const float canvasH = item.canvasBounds.Height();
    if (canvasW <= 0 || canvasH <= 0) {
        return;
    }
    // Pixels per canvas unit where the label is drawn.
    const float scale =
        item.worldSpace ? glm::length(q.bottomLeft - q.topLeft) / canvasH : item.pixelsPerUnit;
    if (scale <= 0) {
        return;
    }
    TextCache::Request request;
    request.runs = item.runs ? item.runs : &label.Runs();
    // On a world canvas this is the projected length of the left edge over the canvas height, so
    // text is rendered at about the size it is seen. It is part of the cache key: a label whose
    // projected size changes gets new layouts.
    request.pixelsPerUnit = scale;
    request.fontSize = label.FontSize();
    request.bold = label.Bold();
    request.wraps = label.Wraps();
    request.align = label.Alignment();
    request.width = canvasW * scale;
    request.height = canvasH * scale;
    request.bestFit = label.BestFit();
    request.minSize = label.MinFontSize();
    request.maxSize = label.MaxFontSize();
    const TextLayout& layout = text_.Layout(request);
    for (const TextFragment& f : layout.fragments) {
        // A run's own colour keeps its rgb and takes only the group's alpha; item.color is for
        // runs without one.
        const glm::vec4 color =
            f.hasColor ? glm::vec4(glm::vec3(f.color), f.color.a * item.groupAlpha) : item.color;
        // Pixels become shares of the rectangle: x 50 in a width of 200 is u 0.25. Text that
        // overflows goes below 0 or above 1 and is drawn past the edge, up to the clip.
        const glm::vec4 uv(f.x / request.width, f.y / request.height,
                           (f.x + f.width) / request.width, (f.y + f.height) / request.height);
        SubQuad(r, q, uv, f.texture, glm::vec4(0, 0, 1, 1), color);
    }
}

void UiPass::DrawRawImage(DrawList& r, const World& world, const Ui::DrawItem& item, const Quad& q,
                          const PixelRect& clip) {
    const Camera* camera = Camera::ForView(world, item.rawImage->View());
    if (!camera || item.worldSpace) {
        // With no camera, or on a world canvas, the place is filled with the item's colour.
        SubQuad(r, q, glm::vec4(0, 0, 1, 1), 0, glm::vec4(0, 0, 1, 1), item.color);
        return;
    }
    const Ui::Bounds& b = item.screenBounds;
    const PixelRect view = ToRect(b);
    PixelRect inside;
    if (!Intersect(view, clip, inside)) {
        return;
    }
    // The narrower clip keeps the world drawing from spilling out of the element.
    r.SetClip(inside);
    glm::vec4 background = camera->ClearColor() * item.color;
    SubQuad(r, q, glm::vec4(0, 0, 1, 1), 0, glm::vec4(0, 0, 1, 1), background);
    Projector p;
    // The projection uses the full bounds, not the clipped part, so clipping hides some of the
    // view instead of squeezing it.
    p.Setup(*camera, b.min, b.Size());
    world_.Draw(r, world, *camera, p);
    r.SetClip(clip);
}

}  // namespace Engine::Draw
