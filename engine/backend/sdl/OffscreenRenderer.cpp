/*
 * Renders the world into an SDL surface in memory and hands the result out as raw pixels or a PNG.
 * Create builds a chain in which each part needs the one before: libraries, surface, software
 * renderer, frame renderer. Render draws into the surface, ReadPixels copies it out, and SavePng
 * goes through ReadPixels to WritePng. The picture keeps the size given to Create.
 */
#include "engine/backend/sdl/OffscreenRenderer.h"

#include <cstring>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/backend/sdl/FrameRenderer.h"
#include "engine/backend/sdl/SdlLibraries.h"

namespace Engine {

struct OffscreenRenderer::Impl {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlDetail::FrameRenderer> frame;
    bool libraries = false;

    // Tears down in reverse order of creation, because the frame renderer works on the SDL
    // renderer, which in turn draws into the surface. The checks let a partly built Impl be
    // destroyed, which is what each early return in Create relies on.
    ~Impl() {
        frame.reset();
        if (renderer) {
            SDL_DestroyRenderer(renderer);
        }
        if (surface) {
            SDL_FreeSurface(surface);
        }
        if (libraries) {
            SdlDetail::SdlLibraries::Release();
        }
    }
};

OffscreenRenderer::OffscreenRenderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
OffscreenRenderer::~OffscreenRenderer() = default;

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::Create(int width, int height,
                                                             const std::filesystem::path& font,
                                                             std::string& error) {
    if (width < 1 || height < 1) {
        error = "the picture needs a size of at least 1x1";
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    if (!SdlDetail::SdlLibraries::Acquire(error)) {
        return nullptr;
    }
    // Set only after Acquire succeeded, so that the destructor pairs Release with a successful
    // Acquire.
    impl->libraries = true;
    impl->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!impl->surface) {
        error = std::string("cannot make a picture: ") + SDL_GetError();
        return nullptr;
    }
    impl->renderer = SDL_CreateSoftwareRenderer(impl->surface);
    if (!impl->renderer) {
        error = std::string("cannot make the software renderer: ") + SDL_GetError();
        return nullptr;
    }
    impl->frame = SdlDetail::FrameRenderer::Create(impl->renderer, font, error);
    if (!impl->frame) {
        return nullptr;
    }
    return std::unique_ptr<OffscreenRenderer>(new OffscreenRenderer(std::move(impl)));
}

int OffscreenRenderer::Width() const {
    return impl_->surface->w;
}
int OffscreenRenderer::Height() const {
    return impl_->surface->h;
}

void OffscreenRenderer::Render(const World& world) {
    impl_->frame->Render(world, impl_->surface->w, impl_->surface->h);
    // SDL may queue draw commands; presenting flushes them, so the surface holds the finished
    // picture before ReadPixels looks at it.
    SDL_RenderPresent(impl_->renderer);
}

void OffscreenRenderer::ReadPixels(RgbaImage& out) const {
    SDL_Surface* s = impl_->surface;
    out.width = s->w;
    out.height = s->h;
    out.pixels.resize(static_cast<size_t>(s->w) * static_cast<size_t>(s->h) * 4);
    SDL_LockSurface(s);
    // Copies row by row because a surface row may be padded: its pitch can exceed width * 4, while
    // the output is tightly packed. For a width of 3, row 2 starts at byte 24 of the output but at
    // 2 * pitch in the surface.
    for (int y = 0; y < s->h; ++y) {
        std::memcpy(out.pixels.data() + static_cast<size_t>(y) * s->w * 4,
                    static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch,
                    static_cast<size_t>(s->w) * 4);
    }
    SDL_UnlockSurface(s);
}

bool OffscreenRenderer::SavePng(const std::filesystem::path& file, std::string& error) const {
    RgbaImage image;
    ReadPixels(image);
    return WritePng(file, image, error);
}

}  // namespace Engine
