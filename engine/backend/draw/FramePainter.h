#pragma once
#include <cstdint>

#include "engine/backend/draw/DrawList.h"
#include "engine/backend/draw/Projector.h"
#include "engine/backend/draw/TextCache.h"
#include "engine/backend/draw/UiPass.h"
#include "engine/backend/draw/WorldPass.h"

namespace Engine {
class World;
}

namespace Engine::Draw {

class FontSource;
class ImageSource;

// One picture of the game as a draw list: black bars around the 9:16 canvas area, the camera's
// clear colour inside it, the world, then the user interface. Every backend paints its frames
// here and only submits the list.
class FramePainter {
  public:
    FramePainter(ImageSource& images, FontSource& fonts);

    // The frame for a target of `width` x `height` pixels.
    const DrawList& Paint(const World& world, int width, int height);
    const DrawList& List() const { return list_; }
    // What the last Paint drew, as a hash (two frames with the same one look the same).
    uint64_t Fingerprint() const { return fingerprint_; }

  private:
    TextCache text_;
    WorldPass world_;
    UiPass ui_;
    Projector projector_;
    DrawList list_;
    uint64_t fingerprint_ = 0;
};

}  // namespace Engine::Draw
