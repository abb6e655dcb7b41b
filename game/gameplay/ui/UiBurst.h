#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace Korvex {

// A burst of soft bits on the interface (a level-up, a merge, a purchase, a win): the pieces
// fly out of a point, fall, spin and fade. Its pieces are images under its own rectangle, made
// once by the builder (AddPieces) and reused at every play. Played on real time, since the
// celebrated moments are paused screens; the spread follows a fixed sequence, so a burst takes
// nothing of the game's random source.
class UiBurst : public Engine::Component {
  public:
    struct Piece {
        Engine::Ref<Engine::Ui::Image> image;
        glm::vec2 position{0.0f};
        glm::vec2 velocity{0.0f};
        float age = 0;
        float life = 0;
        float size = 0;
    };

    // How the bits fly: canvas units and seconds.
    float speed = 900.0f;
    float gravity = 1400.0f;
    float life = 0.9f;
    float size = 40.0f;
    // Upward spread in degrees around straight up (180: all round).
    float spread = 180.0f;
    std::vector<glm::vec4> colors{{1.0f, 0.84f, 0.28f, 1.0f}};

    // Makes `count` pieces drawn with `sprite` under this burst's rectangle.
    void AddPieces(int count, const char* sprite);
    // Throws every piece out of `at` (in this rectangle's space) once more.
    void Play(glm::vec2 at = glm::vec2(0.0f));
    bool Playing() const;
    const std::vector<Piece>& Pieces() const { return pieces_; }

  protected:
    void OnFrame() override;
    void OnDisabled() override;

  private:
    float Next();
    std::vector<Piece> pieces_;
    uint32_t sequence_ = 0x2545F491u;
};

}  // namespace Korvex
