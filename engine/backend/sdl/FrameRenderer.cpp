/*
 * Draws a frame through an SDL renderer. Create opens the fonts and builds the painter; Render
 * then has the painter produce a draw list, and Submit plays its commands in order, as later ones
 * paint over earlier ones. The list's vertices are copied once per Submit into vertices_, and the
 * triangle commands refer to ranges of that copy.
 */
#include "engine/backend/sdl/FrameRenderer.h"

#include <cstring>

namespace Engine::SdlDetail {

// Submit copies the vertices as raw bytes, so a change of layout on either side must fail the
// build here.
static_assert(sizeof(SDL_Vertex) == sizeof(Draw::DrawVertex) &&
                  offsetof(SDL_Vertex, color) == offsetof(Draw::DrawVertex, color) &&
                  offsetof(SDL_Vertex, tex_coord) == offsetof(Draw::DrawVertex, uv),
              "the draw list's vertices are SDL's");

std::filesystem::path DefaultFontFile() {
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

std::unique_ptr<FrameRenderer> FrameRenderer::Create(SDL_Renderer* renderer,
                                                     const std::filesystem::path& font,
                                                     std::string& error) {
    std::unique_ptr<FrameRenderer> frame(new FrameRenderer(renderer));
    // The fonts come first because the painter is built on them. If they do not open, the
    // half-made renderer is discarded and null is returned.
    frame->fonts_ =
        TtfFonts::Open(renderer, frame->textures_, font.empty() ? DefaultFontFile() : font, error);
    if (!frame->fonts_) {
        return nullptr;
    }
    frame->painter_ = std::make_unique<Draw::FramePainter>(frame->images_, *frame->fonts_);
    return frame;
}

FrameRenderer::FrameRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), images_(renderer, textures_) {
    SDL_RendererInfo info;
    // The flags are read only if the query succeeds; a failed query counts as not software and
    // takes the ordinary path.
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

void FrameRenderer::Render(const World& world, int width, int height) {
    Submit(painter_->Paint(world, width, height));
}

void FrameRenderer::Submit(const Draw::DrawList& list) {
    const std::vector<Draw::DrawVertex>& vertices = list.Vertices();
    vertices_.resize(vertices.size());
    // An empty vector's data() may be null, which memcpy must not be given.
    if (!vertices.empty()) {
        std::memcpy(vertices_.data(), vertices.data(), vertices.size() * sizeof(SDL_Vertex));
    }
    for (const Draw::DrawCommand& c : list.Commands()) {
        const SDL_Rect clip{c.clip.x, c.clip.y, c.clip.w, c.clip.h};
        // Set for every command, so one command's clip never carries over to the next.
        SDL_RenderSetClipRect(renderer_, c.clipped ? &clip : nullptr);
        switch (c.kind) {
            case Draw::DrawCommand::Kind::Clear:
                SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(renderer_, c.color.r, c.color.g, c.color.b, c.color.a);
                SDL_RenderClear(renderer_);
                break;
            case Draw::DrawCommand::Kind::Fill: {
                const SDL_Rect rect{c.rect.x, c.rect.y, c.rect.w, c.rect.h};
                SDL_SetRenderDrawBlendMode(renderer_,
                                           c.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(renderer_, c.color.r, c.color.g, c.color.b, c.color.a);
                SDL_RenderFillRect(renderer_, &rect);
                break;
            }
            case Draw::DrawCommand::Kind::Triangles:
                // Untextured triangles on the software renderer are split by opacity, so the
                // opaque ones can skip blending.
                if (software_ && c.texture == 0) {
                    SubmitUntextured(
                        c, c.indexCount > 0 ? list.Indices().data() + c.firstIndex : nullptr);
                    break;
                }
                SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
                // The vertex pointer already starts at firstVertex, so indices count from there:
                // with firstVertex 12, index 2 is vertex 14. An indexCount of 0 passes no indices,
                // and the vertices are then taken three at a time.
                SDL_RenderGeometry(
                    renderer_, textures_.Get(c.texture), vertices_.data() + c.firstVertex,
                    static_cast<int>(c.vertexCount),
                    c.indexCount > 0 ? list.Indices().data() + c.firstIndex : nullptr,
                    static_cast<int>(c.indexCount));
                break;
        }
    }
    // Leaves the renderer unclipped for whatever draws next.
    SDL_RenderSetClipRect(renderer_, nullptr);
}

// Cuts the command into runs of neighbouring triangles that are alike in opacity and draws each
// run with its own blend mode. Opaque, opaque, translucent, opaque makes three calls.
void FrameRenderer::SubmitUntextured(const Draw::DrawCommand& c, const int* indices) {
    // Replacing with an opaque colour draws what blending it would, so the picture is the same;
    // runs keep the list's order (the world's far to near, the screen's back to front).
    const SDL_Vertex* v = vertices_.data() + c.firstVertex;
    const auto corner = [indices](uint32_t k) {
        return indices ? indices[k] : static_cast<int>(k);
    };
    // All three corners must have full alpha, since one lower corner makes the alpha vary across
    // the triangle.
    const auto opaque = [&](uint32_t t) {
        return v[corner(t)].color.a == 255 && v[corner(t + 1)].color.a == 255 &&
               v[corner(t + 2)].color.a == 255;
    };
    const uint32_t corners = indices ? c.indexCount : c.vertexCount;
    // Leftover corners that make no triangle are dropped, 8 becoming 6, which also keeps opaque()
    // from reading past the end.
    const uint32_t count = corners - corners % 3;
    uint32_t start = 0;
    while (start < count) {
        const bool runOpaque = opaque(start);
        uint32_t end = start + 3;
        while (end < count && opaque(end) == runOpaque) {
            end += 3;
        }
        SDL_SetRenderDrawBlendMode(renderer_, runOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        // Indices count from the command's first vertex, so an indexed run moves only the index
        // pointer and keeps the whole vertex range. Without indices, the vertex pointer itself
        // moves.
        if (indices) {
            SDL_RenderGeometry(renderer_, nullptr, v, static_cast<int>(c.vertexCount),
                               indices + start, static_cast<int>(end - start));
        } else {
            SDL_RenderGeometry(renderer_, nullptr, v + start, static_cast<int>(end - start),
                               nullptr, 0);
        }
        // A run holds at least one triangle, so the loop always moves on.
        start = end;
    }
}

}  // namespace Engine::SdlDetail
