#include "engine/backend/sdl/FrameRenderer.h"

#include <cmath>

#include "engine/media/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Display.h"

namespace Engine::SdlDetail {

std::filesystem::path DefaultFontFile() {
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

std::unique_ptr<FrameRenderer> FrameRenderer::Create(SDL_Renderer* renderer,
                                                     const std::filesystem::path& font,
                                                     std::string& error) {
    std::unique_ptr<TextCache> text =
        TextCache::Open(renderer, font.empty() ? DefaultFontFile() : font, error);
    if (!text) {
        return nullptr;
    }
    return std::unique_ptr<FrameRenderer>(new FrameRenderer(renderer, std::move(text)));
}

FrameRenderer::FrameRenderer(SDL_Renderer* renderer, std::unique_ptr<TextCache> text)
    : renderer_(renderer),
      images_(renderer),
      text_(std::move(text)),
      world_(images_, fingerprint_),
      ui_(images_, *text_, world_, fingerprint_) {}

void FrameRenderer::Render(const World& world, int width, int height) {
    Ui::Display::SetSize(width, height);
    fingerprint_.Reset();
    const int size[2] = {width, height};
    fingerprint_.Add(size, sizeof(size));
    const Ui::Bounds areaBounds = Ui::Canvas::ScreenArea();
    const SDL_Rect area{static_cast<int>(std::lround(areaBounds.min.x)),
                        static_cast<int>(std::lround(areaBounds.min.y)),
                        static_cast<int>(std::lround(areaBounds.Width())),
                        static_cast<int>(std::lround(areaBounds.Height()))};

    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);

    // The world fills the whole display: where the canvas is a centred column (a landscape
    // window) the lane's surroundings go on at the sides, at the column's scale, as its
    // backdrop.
    const SDL_Rect full{0, 0, width, height};
    SDL_RenderSetClipRect(renderer_, &full);
    const Camera* camera = Camera::Active(world);
    const glm::vec4 clear = camera ? camera->ClearColor() : glm::vec4(0.1f, 0.1f, 0.12f, 1.0f);
    SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(std::lround(clear.r * 255)),
                           static_cast<Uint8>(std::lround(clear.g * 255)),
                           static_cast<Uint8>(std::lround(clear.b * 255)), 255);
    SDL_RenderFillRect(renderer_, &full);
    fingerprint_.Add(&clear, sizeof(clear));

    if (camera) {
        projector_.Setup(*camera, glm::vec2(0.0f), glm::vec2(width, height));
        world_.Draw(renderer_, world, *camera, projector_);
    }
    if (area.w < width || area.h < height) {
        // The backdrop steps back behind the column, which holds the game.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, 8, 11, 18, 170);
        const SDL_Rect sides[4] = {{0, 0, area.x, height},
                                   {area.x + area.w, 0, width - area.x - area.w, height},
                                   {area.x, 0, area.w, area.y},
                                   {area.x, area.y + area.h, area.w, height - area.y - area.h}};
        for (const SDL_Rect& side : sides) {
            if (side.w > 0 && side.h > 0) {
                SDL_RenderFillRect(renderer_, &side);
            }
        }
    }
    SDL_RenderSetClipRect(renderer_, &area);
    ui_.Draw(renderer_, world, camera ? &projector_ : nullptr, area);
    SDL_RenderSetClipRect(renderer_, nullptr);
    text_->EndFrame();
}

}  // namespace Engine::SdlDetail
