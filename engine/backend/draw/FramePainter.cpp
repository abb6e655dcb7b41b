#include "engine/backend/draw/FramePainter.h"

#include <cmath>

#include "engine/backend/draw/FrameFingerprint.h"
#include "engine/media/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Display.h"

namespace Engine::Draw {

FramePainter::FramePainter(ImageSource& images, FontSource& fonts)
    : text_(fonts), world_(images), ui_(images, text_, world_) {}

const DrawList& FramePainter::Paint(const World& world, int width, int height) {
    Ui::Display::SetSize(width, height);
    list_.Reset();
    const Ui::Bounds areaBounds = Ui::Canvas::ScreenArea();
    const PixelRect area{static_cast<int>(std::lround(areaBounds.min.x)),
                         static_cast<int>(std::lround(areaBounds.min.y)),
                         static_cast<int>(std::lround(areaBounds.Width())),
                         static_cast<int>(std::lround(areaBounds.Height()))};

    // The world fills the whole display: where the canvas is a centred column (a landscape
    // window) the lane's surroundings go on at the sides, at the column's scale, as its
    // backdrop. The camera's colour is the clear itself: one pass over the target, not two.
    const PixelRect full{0, 0, width, height};
    const Camera* camera = Camera::Active(world);
    const glm::vec4 clear = camera ? camera->ClearColor() : glm::vec4(0.1f, 0.1f, 0.12f, 1.0f);
    list_.Clear(DrawColor{static_cast<uint8_t>(std::lround(clear.r * 255)),
                          static_cast<uint8_t>(std::lround(clear.g * 255)),
                          static_cast<uint8_t>(std::lround(clear.b * 255)), 255});
    list_.SetClip(full);
    if (camera) {
        projector_.Setup(*camera, glm::vec2(0.0f), glm::vec2(width, height));
        world_.Draw(list_, world, *camera, projector_);
    }
    if (area.w < width || area.h < height) {
        // The backdrop steps back behind the column, which holds the game.
        const PixelRect sides[4] = {{0, 0, area.x, height},
                                    {area.x + area.w, 0, width - area.x - area.w, height},
                                    {area.x, 0, area.w, area.y},
                                    {area.x, area.y + area.h, area.w, height - area.y - area.h}};
        for (const PixelRect& side : sides) {
            if (side.w > 0 && side.h > 0) {
                list_.Fill(side, DrawColor{8, 11, 18, 170}, true);
            }
        }
    }
    list_.SetClip(area);
    ui_.Draw(list_, world, camera ? &projector_ : nullptr, area);
    list_.NoClip();
    text_.EndFrame();

    FrameFingerprint f;
    const int size[2] = {width, height};
    f.Add(size, sizeof(size));
    const uint64_t listHash = list_.Fingerprint();
    f.Add(&listHash, sizeof(listHash));
    fingerprint_ = f.Value();
    return list_;
}

}  // namespace Engine::Draw
